// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/draw_fields.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

struct CountCase {
    const char* field;
    std::optional<int> value;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << '"' << c.field << '"';
}

class ParseCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(ParseCountTest, TakesPlainDigitsOnly)
{
    EXPECT_EQ(ParseCount(GetParam().field), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, ParseCountTest,
    ::testing::Values(CountCase{"7", 7}, CountCase{" 12\t", 12}, CountCase{"007", 7}, CountCase{"0", 0},
                      CountCase{"999999999", 999999999},
                      // Ten digits, a sign, a hex prefix or anything after the digits: not a count.
                      CountCase{"1000000000", std::nullopt}, CountCase{"+5", std::nullopt},
                      CountCase{"-5", std::nullopt}, CountCase{"-0", std::nullopt}, CountCase{"0x1A", std::nullopt},
                      CountCase{"5x", std::nullopt}, CountCase{"1 2", std::nullopt}, CountCase{"", std::nullopt},
                      CountCase{"  ", std::nullopt}));

}  // namespace
}  // namespace varneth
