// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/conjunction_analysis.h"

#include "tests/analyses/analysis_fixtures.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

using testing::MakeDraw;
using testing::RotatingDraws;

// 250 draws over 2..38 whose newest `companionDraws` draws are replaced by
// {1, 2, three rotating numbers of 3..38}: number 2 is drawn with number 1
// in all of them, no rotating number more than twice, 39 never.
DrawStore OneWithTwo(int companionDraws)
{
    std::vector<Draw> archive = RotatingDraws(250, 2, 38);
    const std::vector<Draw> rest = RotatingDraws(companionDraws, 3, 38);
    for (int k = 0; k < companionDraws; ++k) {
        const Draw& r = rest[k];
        // Five rotating numbers; keep three of them.
        archive[250 - companionDraws + k] = MakeDraw({1, 2, r.numbers[0], r.numbers[1], r.numbers[2]});
    }
    return DrawStore::FromArchive(archive);
}

struct FactorCase {
    int spread;
    int factor;
    int step;
    int firstLabel;  // height of the lowest label
    int lastLabel;   // height of the highest label, below 340
    std::size_t labels;
};

TEST(ConjunctionFigures, FactorStepAndLabelsFollowTheSpread)
{
    const FactorCase cases[] = {
        {1, 317, 1, 317, 317, 1},
        {7, 45, 1, 45, 315, 7},    // labels written at 347 - y: 302 down to 32
        {18, 17, 1, 17, 323, 19},  // the loop runs on to y 357, labels stop below 340
        {19, 16, 2, 32, 320, 10},
        {20, 15, 2, 30, 330, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "spread " << c.spread);
        const ConjunctionFigures f = ComputeConjunctionFigures(OneWithTwo(c.spread).RecentDraws(), 1, 4);
        EXPECT_EQ(f.drawn, c.spread);
        EXPECT_EQ(f.high, c.spread);
        EXPECT_EQ(f.low, 0);
        EXPECT_EQ(f.factor, c.factor);
        EXPECT_EQ(f.step, c.step);
        ASSERT_EQ(f.labels.size(), c.labels);
        EXPECT_EQ(f.labels.front().height, c.firstLabel);
        EXPECT_EQ(f.labels.back().height, c.lastLabel);
        for (const ScaleMark& label : f.labels) {
            EXPECT_EQ(label.value % c.step, 0);
            EXPECT_EQ(label.height, label.value * c.factor);
        }
        EXPECT_EQ(f.bars[2].height, c.spread * c.factor);
        EXPECT_LE(f.bars[2].height, 317);
        EXPECT_TRUE(f.bars[2].guideline);
        EXPECT_FALSE(f.bars[39].guideline);
        EXPECT_EQ(f.bars[39].top, 356);
    }
}

TEST(ConjunctionFigures, NumberNotDrawnInTheSpan)
{
    const DrawStore store = DrawStore::FromArchive(RotatingDraws(250, 2, 38));
    const ConjunctionFigures f = ComputeConjunctionFigures(store.RecentDraws(), 1, 1);
    EXPECT_EQ(f.drawn, 0);
    EXPECT_EQ(f.timesText, "Times");
    EXPECT_EQ(f.high, 1);
    EXPECT_EQ(f.low, 0);
    EXPECT_EQ(f.factor, 317);
    EXPECT_EQ(f.step, 1);
    ASSERT_EQ(f.labels.size(), 1u);
    EXPECT_EQ(f.labels[0], (ScaleMark{317, 1, true}));  // label at (8, 30), tick at y 38
    for (int n = 2; n <= 39; ++n) {
        EXPECT_EQ(f.bars[n].top, 356);
        EXPECT_FALSE(f.bars[n].guideline);
    }
    EXPECT_FALSE(f.bars[1].shown);
}

TEST(ConjunctionFigures, DrawnOnceGivesFullCompanionBars)
{
    std::vector<Draw> archive = RotatingDraws(250, 2, 38);
    archive[240] = MakeDraw({1, 5, 6, 7, 8});
    const DrawStore store = DrawStore::FromArchive(archive);
    const ConjunctionFigures f = ComputeConjunctionFigures(store.RecentDraws(), 1, 5);
    EXPECT_EQ(f.drawn, 1);
    EXPECT_EQ(f.timesText, "Time");
    EXPECT_EQ(f.counts[1], 0) << "the tested number's own count is cleared";
    for (int n : {5, 6, 7, 8}) {
        EXPECT_EQ(f.bars[n].height, 317);
        EXPECT_EQ(f.bars[n].top, 38);
        EXPECT_TRUE(f.bars[n].guideline);
    }
    // Moved out of the past 10, the draw no longer counts there.
    archive[240] = RotatingDraws(250, 2, 38)[240];
    archive[180] = MakeDraw({1, 5, 6, 7, 8});
    EXPECT_EQ(ComputeConjunctionFigures(DrawStore::FromArchive(archive).RecentDraws(), 1, 5).drawn, 0);
}

TEST(ConjunctionFigures, EqualCompanionCountsDoNotDivideByZero)
{
    // 19 draws of 39 with four others each, every one of 1..38 twice.
    std::vector<Draw> archive = RotatingDraws(250, 2, 38);
    for (int j = 0; j < 19; ++j) {
        const int a = 4 * j;
        archive[231 + j] = MakeDraw({39, a % 38 + 1, (a + 1) % 38 + 1, (a + 2) % 38 + 1, (a + 3) % 38 + 1});
    }
    const DrawStore store = DrawStore::FromArchive(archive);
    const ConjunctionFigures f = ComputeConjunctionFigures(store.RecentDraws(), 39, 4);
    EXPECT_EQ(f.drawn, 19);
    EXPECT_EQ(f.high, 2);
    EXPECT_EQ(f.low, 2);
    EXPECT_EQ(f.factor, 317);
    EXPECT_EQ(f.step, 1);
    ASSERT_EQ(f.labels.size(), 1u);
    EXPECT_EQ(f.labels[0], (ScaleMark{317, 3, true}));
    for (int n = 1; n <= 38; ++n) {
        EXPECT_EQ(f.bars[n].top, 356);
        EXPECT_FALSE(f.bars[n].guideline);
    }
}

TEST(ConjunctionClick, AcceptsTheChartAreaAndMapsColumnsToNumbers)
{
    struct ClickCase {
        int x, y;
        int number;  // 0: refused
    };
    const ClickCase cases[] = {
        {44, 200, 0},
        {45, 200, 1},
        {59, 200, 1},
        {60, 200, 2},
        {628, 200, 39},
        {629, 200, 0},
        {100, 30, 0},
        {100, 31, 4},
        {100, 392, 4},
        {100, 393, 0},
    };
    for (const auto& c : cases) {
        const std::optional<int> pending = AcceptConjunctionClick(c.x, c.y);
        if (c.number == 0) {
            EXPECT_FALSE(pending) << c.x << ", " << c.y;
        } else {
            ASSERT_TRUE(pending) << c.x << ", " << c.y;
            EXPECT_EQ(NumberAtClickX(*pending), c.number) << c.x;
        }
    }
}

}  // namespace
}  // namespace varneth
