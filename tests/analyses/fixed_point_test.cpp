// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/fixed_point.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

struct FixedCase {
    double value;
    int decimals;
    const char* text;
};

TEST(FormatFixed, RoundsHalfAwayFromZeroAndKeepsEveryMinus)
{
    const FixedCase cases[] = {
        {-0.001, 2, "-0.00"},  // negative, rounded digits all zero
        {-0.00004, 4, "-0.0000"},
        {0.0, 2, "0.00"},
        {-0.0, 2, "0.00"},   // zero itself is not negative
        {0.125, 2, "0.13"},  // an exact binary half goes up, not to even
        {-0.125, 2, "-0.13"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.375, 2, "0.38"},
        {9.9996, 3, "10.000"},  // carry into a new digit
        {0.05, 3, "0.050"},
        {12.82, 2, "12.82"},
        {15.5, 2, "15.50"},
        {100.0, 2, "100.00"},
        {-151.516, 2, "-151.52"},
        {1.005, 2, "1.00"},  // the double below 1.005 is not a half
        {0.4999, 0, "0"},
        {123456.5, 0, "123457"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value << " to " << c.decimals;
}

struct RatioCase {
    std::int64_t numerator;
    std::int64_t denominator;
    int decimals;
    const char* text;
};

TEST(FormatFixedRatio, RoundsTheExactValue)
{
    const RatioCase cases[] = {
        {1, 8, 2, "0.13"},
        {-1, 8, 2, "-0.13"},
        {1, -8, 2, "-0.13"},
        {-1, -8, 2, "0.13"},
        {-1, 1000, 2, "-0.00"},
        {1005, 1000, 2, "1.01"},  // exactly half: away from zero
        {-1005, 1000, 2, "-1.01"},
        {2, 3, 4, "0.6667"},
        {1, -3, 3, "-0.333"},
        {0, 5, 2, "0.00"},
        {0, -5, 2, "0.00"},
        {3100, 200, 2, "15.50"},
        {-12000, 990, 2, "-12.12"},
        {7, 1, 0, "7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixedRatio(c.numerator, c.denominator, c.decimals), c.text)
            << c.numerator << "/" << c.denominator << " to " << c.decimals;
}

}  // namespace
}  // namespace varneth
