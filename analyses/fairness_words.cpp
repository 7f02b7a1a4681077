// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/fairness_words.h"

#include <cmath>
#include <cstdio>

namespace varneth {
namespace {

// p is shown to two decimals down to 0.01, to two figures below that (cut,
// not rounded, so an unusual p never reads as 0.01), and as a bound below
// 0.0001, where more digits tell a player nothing more.
constexpr double kSmallestShownP = 0.0001;

std::string Printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// 12000 as "12,000".
std::string WithThousands(long long value)
{
    const std::string digits = std::to_string(value);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// 1 / p to two significant figures: "1 in 320".
std::string OneIn(double p)
{
    const double n = 1 / p;
    const double unit = std::pow(10.0, std::floor(std::log10(n)) - 1);
    return "1 in " + WithThousands(std::llround(std::round(n / unit) * unit));
}

std::string ShownP(double p)
{
    if (p >= kUnusualBelow)
        return "p = " + Printed("%.2f", p);
    if (p >= kSmallestShownP) {
        const int decimals = 1 - static_cast<int>(std::floor(std::log10(p)));
        const double scale = std::pow(10.0, decimals);
        char text[32];
        std::snprintf(text, sizeof text, "%.*f", decimals, std::floor(p * scale * (1 + 1e-9)) / scale);
        return std::string("p = ") + text;
    }
    return "p < " + Printed("%.4f", kSmallestShownP);
}

// How many stretches of as many fair draws come out at least this uneven.
std::string HowOften(double p)
{
    if (p < kSmallestShownP)
        return "fewer than " + OneIn(kSmallestShownP);
    if (p < kUnusualBelow)
        return "only about " + OneIn(p);
    const long long inHundred = std::llround(p * 100);
    if (inHundred >= 100)
        return "practically every one";
    return "about " + std::to_string(inHundred) + " in 100";
}

// The verdict, X and p of the span and what p means, ending in a blank line.
std::string SpreadWords(const FairnessFigures& f)
{
    const std::string draws = std::to_string(f.draws);
    std::string text = "The last " + draws + " draws: " + std::string(f.verdict) + ".\n\n";
    text += "X = " + Printed("%.2f", f.statistic) + " with " + std::to_string(f.degreesOfFreedom) +
            " degrees of freedom, " + ShownP(f.pValue) + ".\n\n";
    text += "X measures how far the counts of the 39 numbers stray from the " + Printed("%.2f", f.expected) +
            " times a fair game draws each of them on average in " + draws + " draws. ";
    text += "p is the chance that a fair game strays at least as far: " + HowOften(f.pValue) + " of all stretches of " +
            draws + " fair draws look at least this uneven";
    if (f.unusual) {
        text +=
            ", so this spread is unusual. Even a fair game shows such a stretch now and then "
            "(about 1 in 100 of them has p below 0.01): it is a reason to look closer, not proof "
            "of an unfair draw.\n\n";
    } else {
        text += ", so this spread is nothing out of the ordinary. Only a p below 0.01 is called unusual.\n\n";
    }
    return text;
}

constexpr const char* kNextDrawOdds =
    "Past counts do not change the odds of the next draw: every number has the same chance, 5 in 39, "
    "of being among the next five drawn, however often or seldom it came up before.";

std::string Times(int count)
{
    return std::to_string(count) + (count == 1 ? " time" : " times");
}

// Where a chance was simulated, say how.
std::string Simulated(int runs, std::uint64_t seed)
{
    return "simulated with " + WithThousands(runs) + " fair histories, seed " + std::to_string(seed);
}

}  // namespace

std::string FairnessInPlainWords(const FairnessFigures& f)
{
    return SpreadWords(f) + kNextDrawOdds;
}

std::string HowUnusualInPlainWords(const FairnessFigures& f, const FairnessAudit& audit)
{
    const std::string draws = std::to_string(f.draws);
    const AuditStatistics& s = audit.statistics;
    std::string text = SpreadWords(f);
    text += "The hottest number, " + std::to_string(s.hottestNumber) + ", came up " + Times(s.hottestCount) +
            "; some number goes that high in " + HowOften(audit.tests[kHottestTest].pSimulated) +
            " of all stretches of " + draws + " fair draws (" + ShownP(audit.tests[kHottestTest].pSimulated) +
            "). The coldest, " + std::to_string(s.coldestNumber) + ", came up " + Times(s.coldestCount) +
            "; some number stays that low in " + HowOften(audit.tests[kColdestTest].pSimulated) + " of them (" +
            ShownP(audit.tests[kColdestTest].pSimulated) + "; both " + Simulated(audit.runs, audit.seed) + ").\n\n";
    if (audit.numbersLowerTail < kUnusualBelow) {
        text +=
            "The counts are also suspiciously even: a fair game spreads them more unevenly than this in 99 "
            "of 100 stretches of " +
            draws + " draws.\n\n";
    }
    text +=
        "Checking several spans or dates makes an \"unusual\" somewhere more likely than 1 in 100: each look is "
        "another chance for a fair game to cross the line. The fairness audit (right-click the main window) "
        "allows for that.\n\n";
    return text + kNextDrawOdds;
}

std::string PairChanceInPlainWords(const PairChance& c)
{
    const std::string draws = std::to_string(c.draws);
    const std::string tested = std::to_string(c.tested);
    if (c.count <= 0) {
        return "In the last " + draws + " draws, " + tested +
               " never came up together with another number, so no partner stands out.\n\n" +
               "Past draws do not change the odds of the next one: every pair of numbers has the same "
               "chance, 10 in 741, of being drawn together.";
    }
    std::string text = "In the last " + draws + " draws, " + tested + " came up most often with " +
                       std::to_string(c.partner) + ": " + Times(c.count) + ", where a fair game averages " +
                       Printed("%.2f", c.expected) + " for any one pair.\n\n";
    text += "For this one pair, a fair game gives " + Times(c.count) + " or more in " + HowOften(c.onePair) +
            " of all stretches of " + draws + " draws (" + ShownP(c.onePair) + ", exact). ";
    text += "But there are 741 pairs to look at, and some pair reaches " + Times(c.count) + " in " +
            HowOften(c.somePair) + " of them (" + ShownP(c.somePair) + ", " + Simulated(c.runs, c.seed) +
            "): that is the fairer measure of how striking this partner is.\n\n";
    text +=
        "Past draws do not change the odds of the next one: every pair of numbers has the same chance, 10 in 741, "
        "of being drawn together.";
    return text;
}

std::string AbsenceChanceInPlainWords(const AbsenceChance& c)
{
    const std::string absent = std::to_string(c.absent);
    std::string text = "The longest absence now: " + std::to_string(c.number) + ", not drawn for " + absent +
                       (c.absent == 1 ? " draw" : " draws") + " (over all " + std::to_string(c.draws) +
                       " draws of the history).\n\n";
    text += "Some number of the 39 goes undrawn that long in " + HowOften(c.p) + " of all stretches of " + absent +
            " fair draws (" + ShownP(c.p) + ", exact).\n\n";
    text +=
        "An absent number is not due: its chance of being among the next five drawn is 5 in 39, as it is for "
        "every number, however long it has waited.";
    return text;
}

}  // namespace varneth
