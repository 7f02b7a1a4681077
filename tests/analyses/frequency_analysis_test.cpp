// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/frequency_analysis.h"

#include "tests/analyses/analysis_fixtures.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

using testing::RotatingDraws;
using testing::WithNumber;

// 250 draws over the numbers 2..38, with number 1 in the newest `withOne`
// draws: number 39 is never drawn, so low is 0, and for the spans tested
// number 1 is the high.
DrawStore OneInNewestDraws(int withOne)
{
    std::vector<Draw> archive = RotatingDraws(250, 2, 38);
    for (int i = 250 - withOne; i < 250; ++i)
        archive[i] = WithNumber(archive[i], 1);
    return DrawStore::FromArchive(archive);
}

struct ScaleCase {
    int span;
    int withOne;  // the spread high - low
    int scale;
    int step;
};

TEST(FrequencyFigures, ScaleAndStepFollowTheSpread)
{
    const ScaleCase cases[] = {
        {5, 5, 66, 1},   // past 10: marks 1 to 5 at 66 to 330
        {4, 19, 17, 1},  // scale 17: every mark labelled
        {4, 20, 16, 2},
        {4, 25, 13, 2},
        {3, 26, 12, 2},
        {1, 200, 1, 17},  // 331 / 200 truncates to 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "span " << c.span << ", spread " << c.withOne);
        const FrequencyFigures f = ComputeFrequencyFigures(OneInNewestDraws(c.withOne).RecentDraws(), c.span);
        EXPECT_EQ(f.counts[1], c.withOne);
        EXPECT_EQ(f.counts[39], 0);
        EXPECT_EQ(f.high, c.withOne);
        EXPECT_EQ(f.low, 0);
        EXPECT_EQ(f.scale, c.scale);
        EXPECT_EQ(f.step, c.step);

        // Marks k = 1, 2, .. while k x scale <= 334, labelled on multiples of step.
        ASSERT_EQ(static_cast<int>(f.marks.size()), 334 / c.scale);
        for (std::size_t k = 1; k <= f.marks.size(); ++k) {
            const ScaleMark& mark = f.marks[k - 1];
            EXPECT_EQ(mark.height, static_cast<int>(k) * c.scale);
            EXPECT_EQ(mark.value, static_cast<int>(k));
            EXPECT_EQ(mark.labelled, static_cast<int>(k) % c.step == 0);
        }
        // The tallest bar never exceeds 331 pixels.
        EXPECT_EQ(f.bars[1].height, c.withOne * c.scale);
        EXPECT_LE(f.bars[1].height, 331);
        EXPECT_EQ(f.bars[1].top, 355 - f.bars[1].height);
        EXPECT_TRUE(f.bars[1].guideline);
        EXPECT_EQ(f.bars[1].guidelineY, f.bars[1].top);
    }
}

TEST(FrequencyFigures, PastTenMarksMatchTheirHeights)
{
    const FrequencyFigures f = ComputeFrequencyFigures(OneInNewestDraws(5).RecentDraws(), 5);
    const std::vector<ScaleMark> expected{
        {66, 1, true}, {132, 2, true}, {198, 3, true}, {264, 4, true}, {330, 5, true}};
    EXPECT_EQ(f.marks, expected);
    EXPECT_EQ(f.title, "Past 10 Draws");
}

TEST(FrequencyFigures, CountsOnlyTheSpanAndStubsTheLeastDrawn)
{
    // Number 1 only in RecentDraws slot 100: inside the past 200, outside the past 100.
    std::vector<Draw> archive = RotatingDraws(300, 2, 38);
    archive[testing::ArchiveIndexOfSlot(archive, 100)] =
        WithNumber(archive[testing::ArchiveIndexOfSlot(archive, 100)], 1);
    const DrawStore store = DrawStore::FromArchive(archive);

    EXPECT_EQ(ComputeFrequencyFigures(store.RecentDraws(), 1).counts[1], 1);
    const FrequencyFigures past100 = ComputeFrequencyFigures(store.RecentDraws(), 2);
    EXPECT_EQ(past100.counts[1], 0);
    EXPECT_EQ(past100.low, 0);
    for (int n : {1, 39}) {
        EXPECT_EQ(past100.bars[n].height, 0);
        EXPECT_EQ(past100.bars[n].top, 356) << "a zero bar is a stub below the base line";
        EXPECT_FALSE(past100.bars[n].guideline);
    }
    EXPECT_EQ(past100.bars[39].x, 15 * 39 + 39);
    int total = 0;
    for (int n = 1; n <= 39; ++n)
        total += past100.counts[n];
    EXPECT_EQ(total, 500);
}

}  // namespace
}  // namespace varneth
