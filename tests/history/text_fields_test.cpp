// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/text_fields.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

// Checks that PadLeft, given text or a number, adds blanks on the left up to a width and returns
// longer text whole.
TEST(PadLeft, FillsWithBlanksAndNeverCuts)
{
    EXPECT_EQ(PadLeft("0.00", 7), "   0.00");
    EXPECT_EQ(PadLeft("--.---", 8), "  --.---");
    EXPECT_EQ(PadLeft("100.00", 5), "100.00");
    EXPECT_EQ(PadLeft("", 2), "  ");
}

struct FieldCase {
    long value;
    std::size_t width;
    const char* text;
};

// GoogleTest finds this by argument-dependent lookup and shows a failing case with it, as in "7 in
// 2", instead of dumping the struct's bytes.
void PrintTo(const FieldCase& c, std::ostream* os)
{
    *os << c.value << " in " << c.width;
}

class NumberFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(NumberFieldTest, RightAlignsWithBlanksOnTheLeft)
{
    EXPECT_EQ(PadLeft(GetParam().value, GetParam().width), GetParam().text);
}

// A minus sign counts toward the width, so -5 in 3 gets one blank. Width 0 pads nothing.
INSTANTIATE_TEST_SUITE_P(Fields, NumberFieldTest,
                         ::testing::Values(FieldCase{7, 2, " 7"}, FieldCase{39, 2, "39"}, FieldCase{0, 3, "  0"},
                                           FieldCase{15, 3, " 15"}, FieldCase{1077, 0, "1077"},
                                           FieldCase{123, 2, "123"}, FieldCase{-5, 3, " -5"}));

}  // namespace
}  // namespace varneth
