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

}  // namespace

std::string FairnessInPlainWords(const FairnessFigures& f)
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
    text +=
        "Past counts do not change the odds of the next draw: every number has the same chance, 5 in 39, "
        "of being among the next five drawn, however often or seldom it came up before.";
    return text;
}

}  // namespace varneth
