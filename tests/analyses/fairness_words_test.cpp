// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "How Unusual Is This?" in words: the whole text for a fair-looking and an
// unusual span, and how p reads from the middle of the scale to far below 0.01.
#include "analyses/fairness_words.h"
#include "tests/analyses/analysis_fixtures.h"

#include <cmath>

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

// An audit of 200 draws with the extremes given and everything else fair.
FairnessAudit AuditWith(double hottestP, double coldestP, double lowerTail)
{
    FairnessAudit a;
    a.draws = 200;
    a.runs = 10000;
    a.seed = 1;
    a.statistics.hottestNumber = 13;
    a.statistics.hottestCount = 41;
    a.statistics.coldestNumber = 23;
    a.statistics.coldestCount = 15;
    a.tests[kHottestTest].pSimulated = hottestP;
    a.tests[kColdestTest].pSimulated = coldestP;
    a.numbersLowerTail = lowerTail;
    return a;
}

TEST(HowUnusualInPlainWords, AddsTheExtremesAndTheManyLooksBeforeTheOdds)
{
    const FairnessFigures f = FiguresWith(38.6849, 0.43);
    const std::string text = HowUnusualInPlainWords(f, AuditWith(0.0599, 0.3783, 0.5));
    const std::string spread = FairnessInPlainWords(f);
    EXPECT_EQ(text.substr(0, spread.size() - std::string(kNextDraw).size()),
              spread.substr(0, spread.size() - std::string(kNextDraw).size()));
    EXPECT_EQ(text.substr(spread.size() - std::string(kNextDraw).size()),
              std::string("The hottest number, 13, came up 41 times; some number goes that high in about 6 in 100 of "
                          "all stretches of 200 fair draws (p = 0.06). The coldest, 23, came up 15 times; some "
                          "number stays that low in about 38 in 100 of them (p = 0.38; both simulated with 10,000 "
                          "fair histories, seed 1).\n\n"
                          "Checking several spans or dates makes an \"unusual\" somewhere more likely than 1 in "
                          "100: each look is another chance for a fair game to cross the line. The fairness audit "
                          "(right-click the main window) allows for that.\n\n") +
                  kNextDraw);
}

TEST(HowUnusualInPlainWords, CallsASpreadTooEvenForAFairGameSuspicious)
{
    const std::string even = HowUnusualInPlainWords(FiguresWith(18.2, 0.997), AuditWith(1, 1, 0.004));
    EXPECT_NE(even.find("The counts are also suspiciously even: a fair game spreads them more unevenly than this in "
                        "99 of 100 stretches of 200 draws."),
              std::string::npos)
        << even;
    EXPECT_EQ(HowUnusualInPlainWords(FiguresWith(18.2, 0.997), AuditWith(1, 1, 0.011)).find("suspiciously"),
              std::string::npos);
}

TEST(PairChanceInPlainWords, PutsTheOnePairAgainstAllOfThem)
{
    PairChance c{.tested = 17,
                 .partner = 4,
                 .count = 6,
                 .draws = 100,
                 .expected = 100 * 20.0 / 1482,
                 .onePair = 0.0023,
                 .somePair = 0.61,
                 .runs = 10000,
                 .seed = 1};
    EXPECT_EQ(PairChanceInPlainWords(c),
              "In the last 100 draws, 17 came up most often with 4: 6 times, where a fair game averages 1.35 for "
              "any one pair.\n\n"
              "For this one pair, a fair game gives 6 times or more in only about 1 in 430 of all stretches of 100 "
              "draws (p = 0.0023, exact). But there are 741 pairs to look at, and some pair reaches 6 times in "
              "about 61 in 100 of them (p = 0.61, simulated with 10,000 fair histories, seed 1): that is the "
              "fairer measure of how striking this partner is.\n\n"
              "Past draws do not change the odds of the next one: every pair of numbers has the same chance, 10 in "
              "741, of being drawn together.");
    c.count = 0;
    EXPECT_EQ(PairChanceInPlainWords(c).substr(0, 75),
              "In the last 100 draws, 17 never came up together with another number, so no");
}

TEST(AbsenceChanceInPlainWords, GivesTheExactChanceAndSaysNothingIsDue)
{
    EXPECT_EQ(AbsenceChanceInPlainWords({.number = 33, .absent = 38, .draws = 1077, .p = 0.1942}),
              "The longest absence now: 33, not drawn for 38 draws (over all 1077 draws of the history).\n\n"
              "Some number of the 39 goes undrawn that long in about 19 in 100 of all stretches of 38 fair draws "
              "(p = 0.19, exact).\n\n"
              "An absent number is not due: its chance of being among the next five drawn is 5 in 39, as it is for "
              "every number, however long it has waited.");
}

TEST(WindowChances, TheTopPartnerAndTheLongestAbsenceOfAHistory)
{
    // 1-5 five times, then 6-10 once: 1's partners 2..5 five times each.
    std::vector<Draw> archive(5, testing::MakeDraw({1, 2, 3, 4, 5}));
    archive.push_back(testing::MakeDraw({6, 7, 8, 9, 10}));
    const PairChance pair = ComputePairChance(archive, 3, 6, 1000, 1);
    EXPECT_EQ(pair.partner, 1);
    EXPECT_EQ(pair.count, 5);
    EXPECT_NEAR(pair.expected, 6 * 20.0 / 1482, 1e-12);
    EXPECT_NEAR(pair.onePair, std::pow(10.0 / 741, 5) * (6 - 5 * 10.0 / 741), 1e-15);
    EXPECT_LT(pair.somePair, 0.01);
    const AbsenceChance absence = ComputeAbsenceChance(archive);
    EXPECT_EQ(absence.number, 11);  // never drawn
    EXPECT_EQ(absence.absent, 6);
    EXPECT_EQ(absence.draws, 6);
    EXPECT_NEAR(absence.p, 1.0, 1e-9);
}

}  // namespace
}  // namespace varneth
