// "How Unusual Is This?" in words: the whole text for a fair-looking and an
// unusual span, and how p reads from the middle of the scale to far below 0.01.
#include "analyses/fairness_words.h"
#include "tests/analyses/analysis_fixtures.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

using testing::RotatingDraws;

// Figures of 200 draws with the statistic and p given, the verdict as the
// fairness test gives it for that p.
FairnessFigures FiguresWith(double statistic, double p)
{
    FairnessFigures f;
    f.draws = 200;
    f.expected = 1000.0 / 39.0;
    f.statistic = statistic;
    f.pValue = p;
    f.unusual = p < kUnusualBelow;
    f.verdict = f.unusual ? "unusual" : "consistent with a fair draw";
    return f;
}

constexpr char kNextDraw[] =
    "Past counts do not change the odds of the next draw: every number has the same chance, 5 in 39, "
    "of being among the next five drawn, however often or seldom it came up before.";

TEST(FairnessInPlainWords, AnOrdinarySpanIsToldAsNothingOutOfTheOrdinary)
{
    EXPECT_EQ(FairnessInPlainWords(FiguresWith(38.6849, 0.43)),
              std::string("The last 200 draws: consistent with a fair draw.\n\n"
                          "X = 38.68 with 38 degrees of freedom, p = 0.43.\n\n"
                          "X measures how far the counts of the 39 numbers stray from the 25.64 times a fair game "
                          "draws each of them on average in 200 draws. p is the chance that a fair game strays at "
                          "least as far: about 43 in 100 of all stretches of 200 fair draws look at least this "
                          "uneven, so this spread is nothing out of the ordinary. Only a p below 0.01 is called "
                          "unusual.\n\n") +
                  kNextDraw);
}

TEST(FairnessInPlainWords, AHistoryDrawnFromOneToTwentyOnlyIsToldAsUnusualButNoProof)
{
    const FairnessFigures f = ComputeFairnessFigures(RotatingDraws(200, 1, 20), 200);
    // 20 numbers drawn 50 times and 19 never: sum = (20 x 24.36^2 + 19 x 25.64^2) / 25.64 = 950,
    // X = 38/34 x 950 = 1061.76.
    EXPECT_EQ(FairnessInPlainWords(f),
              std::string("The last 200 draws: unusual.\n\n"
                          "X = 1061.76 with 38 degrees of freedom, p < 0.0001.\n\n"
                          "X measures how far the counts of the 39 numbers stray from the 25.64 times a fair game "
                          "draws each of them on average in 200 draws. p is the chance that a fair game strays at "
                          "least as far: fewer than 1 in 10,000 of all stretches of 200 fair draws look at least "
                          "this uneven, so this spread is unusual. Even a fair game shows such a stretch now and "
                          "then (about 1 in 100 of them has p below 0.01): it is a reason to look closer, not "
                          "proof of an unfair draw.\n\n") +
                  kNextDraw);
}

struct PCase {
    double p;
    const char* shown;     // how p is written
    const char* howOften;  // how many stretches of fair draws look that uneven
};

void PrintTo(const PCase& c, std::ostream* os)
{
    *os << "p " << c.p;
}

class PInWords : public ::testing::TestWithParam<PCase> {};

TEST_P(PInWords, ReadsAsAShareOfFairStretches)
{
    const std::string text = FairnessInPlainWords(FiguresWith(40, GetParam().p));
    EXPECT_NE(text.find(std::string(", ") + GetParam().shown + ".\n\n"), std::string::npos) << text;
    EXPECT_NE(text.find(std::string("as far: ") + GetParam().howOften + " of all stretches"), std::string::npos)
        << text;
}

INSTANTIATE_TEST_SUITE_P(FromEvenToFarBelowTheThreshold, PInWords,
                         ::testing::Values(PCase{1.0, "p = 1.00", "practically every one"},
                                           PCase{0.996, "p = 1.00", "practically every one"},
                                           PCase{0.43, "p = 0.43", "about 43 in 100"},
                                           // The threshold itself is not unusual; just below it, p never reads as 0.01.
                                           PCase{0.01, "p = 0.01", "about 1 in 100"},
                                           PCase{0.00999, "p = 0.0099", "only about 1 in 100"},
                                           PCase{0.0031, "p = 0.0031", "only about 1 in 320"},
                                           PCase{0.00012, "p = 0.00012", "only about 1 in 8,300"},
                                           PCase{0.0001, "p = 0.00010", "only about 1 in 10,000"},
                                           PCase{9.9e-5, "p < 0.0001", "fewer than 1 in 10,000"},
                                           PCase{1e-60, "p < 0.0001", "fewer than 1 in 10,000"}));

}  // namespace
}  // namespace varneth
