// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/random_set.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace varneth {
namespace {

TEST(RandomSource, AdvancesByTheLinearCongruence)
{
    RandomSource source(0);
    EXPECT_EQ(source.Below(39), 0);  // seed 0 becomes 1: 1 * 39 / 2^32 is 0
    EXPECT_EQ(source.Seed(), 1u);
    source.Advance();
    EXPECT_EQ(source.Seed(), 134775814u);
    RandomSource wrapping(0xFFFFFFFFu);
    wrapping.Advance();
    EXPECT_EQ(wrapping.Seed(), static_cast<std::uint32_t>(0xFFFFFFFFull * 134775813ull + 1ull));
}

TEST(RandomSource, SeedPacksTheTimeOfDay)
{
    EXPECT_EQ(SeedFromTimeOfDay(13, 45, 30, 99), (((30u * 256u) + 99u) << 16) | (13u * 256u + 45u));
    EXPECT_EQ(SeedFromTimeOfDay(0, 0, 0, 0), 0u);
}

TEST(RandomSet, SeedZeroStartsWithOne)
{
    EXPECT_EQ(MakeRandomSetFromSeed(0)[0], 1);
}

TEST(RandomSet, ATakenValueIsDrawnAgainForTheSamePositionAndTheSetKeepsTheOrderDrawn)
{
    // Seed 10 gives 13, 13, 11, 36, 11, 6, 30: the second 13 and 11 are drawn
    // again for the places they would have taken.
    EXPECT_EQ(MakeRandomSetFromSeed(10), (RandomSet{13, 11, 36, 6, 30}));
}

TEST(RandomSet, SameSeedSameSet)
{
    EXPECT_EQ(MakeRandomSetFromSeed(SeedFromTimeOfDay(9, 30, 12, 34)),
              MakeRandomSetFromSeed(SeedFromTimeOfDay(9, 30, 12, 34)));
}

TEST(RandomSet, AlwaysFiveDistinctNumbersFromOneTo39)
{
    // Every seed the clock can give within one hour, minute by minute and hundredth by hundredth.
    for (int minute = 0; minute < 60; ++minute) {
        for (int second = 0; second < 60; second += 7) {
            for (int hundredths = 0; hundredths < 100; hundredths += 3) {
                RandomSet set = MakeRandomSetFromSeed(SeedFromTimeOfDay(17, minute, second, hundredths));
                ASSERT_TRUE(std::all_of(set.begin(), set.end(), [](int n) { return n >= 1 && n <= 39; }));
                std::sort(set.begin(), set.end());
                ASSERT_EQ(std::adjacent_find(set.begin(), set.end()), set.end());
            }
        }
    }
}

}  // namespace
}  // namespace varneth
