// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/overdue_analysis.h"

#include "tests/analyses/analysis_fixtures.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

using testing::MakeDraw;

std::vector<Draw> Repeated(const Draw& d, int count)
{
    return std::vector<Draw>(static_cast<std::size_t>(count), d);
}

TEST(OverdueFigures, SameDrawEveryTimeRatesTheOthersSixteen)
{
    // W = 100/100 + 2 x 50/50 + 3 x 25/25 + 4 x 15/12 + 5 x 10/10 = 16 for 1..5, 0 for the rest.
    const DrawStore store = DrawStore::FromArchive(Repeated(MakeDraw({1, 2, 3, 4, 5}), 200));
    const OverdueFigures f = ComputeOverdueFigures(store.RecentDraws());
    EXPECT_DOUBLE_EQ(f.high, 16.0);
    EXPECT_EQ(f.factor, 20);  // trunc(331 / 16)
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(f.values[n], 0.0);
        EXPECT_EQ(f.bars[n].top, 356) << "the hottest numbers are stubs";
        EXPECT_FALSE(f.bars[n].guideline);
    }
    for (int n = 6; n <= 39; ++n) {
        EXPECT_DOUBLE_EQ(f.values[n], 16.0);
        EXPECT_EQ(f.bars[n].height, 320);
        EXPECT_EQ(f.bars[n].top, 35);
        EXPECT_TRUE(f.bars[n].guideline);
        EXPECT_EQ(f.bars[n].guidelineY, 34);
    }
}

TEST(OverdueFigures, BarsAreWholeFourPixelSteps)
{
    // Slot 195 holds 6..10 instead: W = 15.5 for 1..5, 0.5 for 6..10, 0 for the rest.
    std::vector<Draw> archive = Repeated(MakeDraw({1, 2, 3, 4, 5}), 200);
    archive[194] = MakeDraw({6, 7, 8, 9, 10});
    const OverdueFigures f = ComputeOverdueFigures(DrawStore::FromArchive(archive).RecentDraws());
    EXPECT_DOUBLE_EQ(f.high, 15.5);
    EXPECT_EQ(f.factor, 21);            // trunc(21.35..)
    EXPECT_EQ(f.bars[6].height, 312);   // 15 x 21 = 315 -> 4 x 78
    EXPECT_EQ(f.bars[39].height, 324);  // 15.5 x 21 = 325.5 -> 4 x 81
    EXPECT_EQ(f.bars[6].height, f.bars[10].height) << "equal ratings, equal bars";
    // On the chart's scale the coldest is 10 and the hottest 0.
    EXPECT_EQ(f.scaleRatings[39], 10.0);
    EXPECT_DOUBLE_EQ(f.scaleRatings[6], 10.0 * 15 / 15.5);
    EXPECT_EQ(f.scaleRatings[1], 0.0);
}

TEST(OverdueFigures, EachPieceWeighsItsOwnShare)
{
    // Number 1 drawn once in the given slot and number 2 never: their ratings
    // differ by s / Span(s).divisor, in units of 1/300; slot 176..190 weighs 4/12, not 4/15.
    struct PieceCase {
        int slot;
        int units;
    };
    const PieceCase cases[] = {
        {1, 3}, {100, 3}, {101, 12}, {150, 12}, {151, 36}, {176, 100}, {190, 100}, {191, 150}, {200, 150}};
    for (const auto& c : cases) {
        std::vector<Draw> archive = testing::RotatingDraws(200, 3, 39);
        archive[c.slot - 1] = testing::WithNumber(archive[c.slot - 1], 1);
        const OverdueFigures f = ComputeOverdueFigures(DrawStore::FromArchive(archive).RecentDraws());
        EXPECT_EQ(f.valueUnits[2] - f.valueUnits[1], c.units) << "slot " << c.slot;
    }
}

TEST(OverdueFigures, SmallRatingsGiveNoBar)
{
    // Number 2 is one drawing in slots 1..100 behind number 1: V = 0.01, far below 4 pixels.
    std::vector<Draw> archive = Repeated(MakeDraw({1, 2, 3, 4, 5}), 200);
    archive[0] = MakeDraw({1, 3, 4, 5, 6});
    const OverdueFigures f = ComputeOverdueFigures(DrawStore::FromArchive(archive).RecentDraws());
    EXPECT_EQ(f.valueUnits[2], 3);
    EXPECT_EQ(f.bars[2].height, 0);
    EXPECT_EQ(f.bars[2].top, 356);
    EXPECT_FALSE(f.bars[2].guideline);
}

TEST(OverdueFigures, ZeroSpreadDoesNotDivideByZero)
{
    // Not reachable from valid draws; an empty table rates every number alike.
    const RecentDrawTable empty{};
    const OverdueFigures f = ComputeOverdueFigures(empty);
    EXPECT_EQ(f.high, 0.0);
    EXPECT_GE(f.factor, 1);
    for (int n = 1; n <= 39; ++n) {
        EXPECT_EQ(f.bars[n].height, 0);
        EXPECT_EQ(f.scaleRatings[n], 0.0);
    }
}

}  // namespace
}  // namespace varneth
