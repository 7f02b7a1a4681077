// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/trend_analysis.h"

#include "history/draw_calendar.h"
#include "tests/analyses/analysis_fixtures.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

using testing::MakeDraw;
using testing::RotatingDraws;

TEST(TrendFigures, SpanTextAndEndFollowTheDrawsLeft)
{
    const std::vector<Draw> archive = RotatingDraws(1000, 2, 38);
    struct SpanCase {
        int from;
        const char* text;
        int end;
    };
    const SpanCase cases[] = {
        {999, "1 Draw", 999},
        {998, "2  Draws", 999},
        {400, "600  Draws", 999},  // D = 600: the newest draw ends it
        {399, "600  Draws", 998},  // D = 601: 600 draws from S
        {0, "600  Draws", 599},
    };
    for (const auto& c : cases) {
        const TrendFigures f = ComputeTrendFigures(archive, static_cast<DrawIndex>(c.from), 2);
        EXPECT_EQ(f.spanText, c.text) << "from " << c.from;
        EXPECT_EQ(f.end, c.end) << "from " << c.from;
        EXPECT_EQ(f.endText, FormatTrendEndDate(DrawDateOf(static_cast<DrawIndex>(c.end))));
        ASSERT_EQ(static_cast<int>(f.points.size()), c.end - c.from + 1);
        EXPECT_EQ(f.points.front().x, 8);
        EXPECT_EQ(f.points.back().x, 7 + c.end - c.from + 1);
    }
}

TEST(TrendFigures, DrawsPastTheLimitAreNotShown)
{
    const std::vector<Draw> archive = RotatingDraws(1000, 2, 38);
    const TrendFigures f = ComputeTrendFigures(std::span(archive).first(700), 400, 2);
    EXPECT_EQ(f.drawsToNewest, 300);
    EXPECT_EQ(f.spanText, "300  Draws");
    EXPECT_EQ(f.end, 699);
    EXPECT_EQ(f.points.size(), 300u);
}

TEST(TrendFigures, OneDrawIsOneSegment)
{
    std::vector<Draw> archive = RotatingDraws(300, 2, 38);
    archive[299] = MakeDraw({1, 2, 3, 4, 5});
    const TrendFigures drawn = ComputeTrendFigures(archive, 299, 1);
    EXPECT_EQ(drawn.points, (std::vector<TrendPoint>{{8, 213}}));  // 220 - 6.8 = 213.2
    const TrendFigures missed = ComputeTrendFigures(archive, 299, 39);
    EXPECT_EQ(missed.points, (std::vector<TrendPoint>{{8, 221}}));
}

TEST(TrendFigures, WholeValuesAreExact)
{
    // Five draws with the number, then 34 without: back to exactly 220,
    // where a binary -6.8 summed 5 times would end just below it.
    std::vector<Draw> archive = RotatingDraws(300, 2, 38);
    for (int i = 0; i < 5; ++i)
        archive[i] = MakeDraw({1, 2, 3, 4, 5});
    const TrendFigures f = ComputeTrendFigures(archive, 0, 1);
    EXPECT_EQ(f.points[4], (TrendPoint{12, 186}));
    EXPECT_EQ(f.points[38], (TrendPoint{46, 220}));
}

TEST(TrendFigures, ChartValuesCountGridStepsAboveTheMiddleLine)
{
    // A drawing lifts the curve 6.8 / 18 of a grid step, a miss lowers it
    // 1 / 18; five drawings and 34 misses are back on the middle line.
    std::vector<Draw> archive = RotatingDraws(300, 2, 38);
    for (int i = 0; i < 5; ++i)
        archive[i] = MakeDraw({1, 2, 3, 4, 5});
    const TrendFigures f = ComputeTrendFigures(archive, 0, 1);
    ASSERT_EQ(f.chartValues.size(), f.points.size());
    EXPECT_DOUBLE_EQ(f.chartValues[0], 6.8 / 18);
    EXPECT_DOUBLE_EQ(f.chartValues[4], 34.0 / 18);
    EXPECT_DOUBLE_EQ(f.chartValues[5], 33.0 / 18);
    EXPECT_EQ(f.chartValues[38], 0.0);
    // The curve's pixel row agrees: a grid step is 18 pixels, up is smaller y.
    for (std::size_t k = 0; k < f.points.size(); ++k)
        EXPECT_NEAR(220 - 18 * f.chartValues[k], f.points[k].y, 1.0) << k;
}

TEST(TrendFigures, NegativeValuesTruncateTowardZero)
{
    // 33 draws in a row with the number: 220 - 33 x 6.8 = -4.4, shown at -4, and
    // the curve keeps going below the top of the window; nothing is clipped.
    std::vector<Draw> archive(300, MakeDraw({1, 2, 3, 4, 5}));
    const TrendFigures f = ComputeTrendFigures(archive, 0, 1);
    EXPECT_EQ(f.points[31].y, 2);    // 2.4
    EXPECT_EQ(f.points[32].y, -4);   // -4.4
    EXPECT_EQ(f.points[33].y, -11);  // -11.2
    EXPECT_EQ(f.points.back().y, (2200 - 68 * 300) / 10);
}

}  // namespace
}  // namespace varneth
