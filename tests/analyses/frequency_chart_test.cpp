// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/frequency_chart.h"

#include "tests/analyses/analysis_fixtures.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

using testing::MakeDraw;
using testing::RotatingDraws;
using testing::WithNumber;

// `count` draws over 2..38 with number 1 in the first `withOne`: through
// withOne - 1 the spread is withOne (number 39 is never drawn).
std::vector<Draw> OneFirst(int count, int withOne)
{
    std::vector<Draw> archive = RotatingDraws(count, 2, 38);
    for (int i = 0; i < withOne; ++i)
        archive[i] = WithNumber(archive[i], 1);
    return archive;
}

TEST(FrequencyChartFigures, FirstDrawAlone)
{
    std::vector<Draw> archive = RotatingDraws(250, 2, 38);
    archive[0] = MakeDraw({5, 8, 10, 30, 38});
    const FrequencyChartFigures f = ComputeFrequencyChartFigures(archive, 0);
    EXPECT_EQ(f.high, 1);
    EXPECT_EQ(f.low, 0);
    EXPECT_EQ(f.scale, 331.0);
    EXPECT_EQ(f.step, 1);
    EXPECT_EQ(f.marks, (std::vector<ScaleMark>{{331, 1, true}}));
    for (int n = 1; n <= 39; ++n) {
        const bool drawn = n == 5 || n == 8 || n == 10 || n == 30 || n == 38;
        EXPECT_EQ(f.counts[n], drawn ? 1 : 0);
        EXPECT_EQ(f.bars[n].height, drawn ? 331 : 0);
        EXPECT_EQ(f.bars[n].top, drawn ? 24 : 356);
        EXPECT_EQ(f.bars[n].guideline, drawn);
    }
}

TEST(FrequencyChartFigures, MarksComeFromTheRunningSum)
{
    // Spread 49 as through the last draw of the delivered history: scale
    // 331/49 = 6.7551.., step 3, 49 marks, labels on the multiples of 3.
    const FrequencyChartFigures f = ComputeFrequencyChartFigures(OneFirst(250, 49), 48);
    EXPECT_EQ(f.high, 49);
    EXPECT_EQ(f.low, 0);
    EXPECT_DOUBLE_EQ(f.scale, 331.0 / 49);
    EXPECT_EQ(f.step, 3);
    ASSERT_EQ(f.marks.size(), 49u);
    EXPECT_EQ(f.marks[2], (ScaleMark{20, 3, true}));
    EXPECT_EQ(f.marks[47], (ScaleMark{324, 48, true}));
    EXPECT_EQ(f.marks[48].value, 49);
    EXPECT_FALSE(f.marks[48].labelled);
    for (const ScaleMark& mark : f.marks)
        EXPECT_LE(mark.height, 334);
    // The exact product: 49 x 331/49 is 331, not the 330 a binary product can give.
    EXPECT_EQ(f.bars[1].height, 331);
}

TEST(FrequencyChartFigures, ScaleBelowOneLeavesStubsWithGuidelines)
{
    // Spread 400: scale 0.8275, step 20; a number one above low has a zero
    // bar but still its guideline, at the stub's row 356.
    const FrequencyChartFigures f = ComputeFrequencyChartFigures(OneFirst(450, 400), 399);
    EXPECT_EQ(f.high, 400);
    EXPECT_DOUBLE_EQ(f.scale, 0.8275);
    EXPECT_EQ(f.step, 20);
    EXPECT_EQ(f.bars[1].height, 331);

    // Number 2 drawn once, 39 never: 1 x 0.8275 truncates to a zero bar.
    std::vector<Draw> once = RotatingDraws(450, 3, 38);
    for (int i = 0; i < 400; ++i)
        once[i] = WithNumber(once[i], 1);
    once[410] = MakeDraw({2, 3, 4, 5, 6});
    const FrequencyChartFigures g = ComputeFrequencyChartFigures(once, 420);
    ASSERT_EQ(g.low, 0);
    ASSERT_EQ(g.counts[2], 1);
    EXPECT_EQ(g.bars[2].height, 0);
    EXPECT_EQ(g.bars[2].top, 356);
    EXPECT_TRUE(g.bars[2].guideline);
    EXPECT_EQ(g.bars[2].guidelineY, 356);
    EXPECT_FALSE(g.bars[39].guideline);
}

TEST(FrequencyChartFigures, ScaleStopsAtOneTenth)
{
    // Spread 3400: 331/3400 is below 0.1.
    const FrequencyChartFigures f = ComputeFrequencyChartFigures(OneFirst(3500, 3400), 3399);
    EXPECT_EQ(f.high, 3400);
    EXPECT_EQ(f.scale, 0.1);
    EXPECT_EQ(f.step, 161);
    EXPECT_EQ(f.bars[1].height, 340);
}

TEST(FrequencyChartFigures, EqualCountsAndEmptyCountDoNotDivideByZero)
{
    // 39 draws covering every number exactly five times.
    std::vector<Draw> archive;
    for (int j = 0; j < 39; ++j) {
        const int a = 5 * j;
        archive.push_back(
            MakeDraw({a % 39 + 1, (a + 1) % 39 + 1, (a + 2) % 39 + 1, (a + 3) % 39 + 1, (a + 4) % 39 + 1}));
    }
    const std::vector<Draw> rest = RotatingDraws(200, 1, 39);
    archive.insert(archive.end(), rest.begin(), rest.end());

    const FrequencyChartFigures equal = ComputeFrequencyChartFigures(archive, 38);
    EXPECT_EQ(equal.high, 5);
    EXPECT_EQ(equal.low, 5);
    EXPECT_EQ(equal.scale, 331.0);
    EXPECT_EQ(equal.marks, (std::vector<ScaleMark>{{331, 6, true}}));
    for (int n = 1; n <= 39; ++n) {
        EXPECT_EQ(equal.bars[n].top, 356);
        EXPECT_FALSE(equal.bars[n].guideline);
    }

    const FrequencyChartFigures none = ComputeFrequencyChartFigures(archive, -1);
    EXPECT_EQ(none.high, 1);
    EXPECT_EQ(none.low, 0);
    EXPECT_EQ(none.counts[1], 0);
}

}  // namespace
}  // namespace varneth
