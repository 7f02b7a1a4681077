// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/skipping_analysis.h"

#include "tests/analyses/analysis_fixtures.h"

#include <gtest/gtest.h>

#include <numeric>

namespace varneth {
namespace {

// 300 draws over 2..38 with number 1 drawn at the given indexes.
std::vector<Draw> OneAt(const std::vector<int>& indexes)
{
    // Indexes run from the oldest draw, 0, to the newest, 299, so each one passed in must lie in
    // that range.
    std::vector<Draw> archive = testing::RotatingDraws(300, 2, 38);
    for (int i : indexes)
        archive[i] = testing::WithNumber(archive[i], 1);
    return archive;
}

std::array<int, kGapCells> Cells(std::initializer_list<std::pair<int, int>> filled)
{
    // Cells not listed stay zero. A gap listed twice would keep only its last count, so two equal
    // gaps are written as one pair, such as {99, 2}.
    std::array<int, kGapCells> cells{};
    for (auto [gap, count] : filled)
        cells[gap] = count;
    return cells;
}

struct GapCase {
    const char* name;
    std::vector<int> drawings;
    int drawsToTest;
    std::array<int, kGapCells> cells;
};

// A gap is the number of draws between two drawings, and it counts when the later one lies in the
// span. In the first case the past 10 draws start at index 290: 297 - 280 - 1 = 16, then 298 gives
// 0, and the one draw after it is the open gap. Gaps of 99 or more share cell 99.
TEST(SkippingFigures, TalliesGapsEndingInTheSpanAndTheOpenGap)
{
    const GapCase cases[] = {
        {"consecutive drawings: gap 0, then the open gap", {280, 297, 298}, 5, Cells({{16, 1}, {0, 1}, {1, 1}})},
        {"drawn in the newest draw: no open gap", {285, 290, 299}, 5, Cells({{4, 1}, {8, 1}})},
        {"the gap before the first drawing counts from draw 0", {297}, 5, Cells({{99, 1}, {2, 1}})},
        {"last drawn 30 draws ago, none in the past 10", {269}, 5, Cells({{30, 1}})},
        {"a gap reaches back before the span", {79, 295}, 5, Cells({{99, 1}, {4, 1}})},
        {"98 still has its own cell", {196, 295}, 5, Cells({{98, 1}, {4, 1}})},
        {"a gap of 98 from 99 draws before the span", {191, 290}, 5, Cells({{98, 1}, {9, 1}})},
        {"a gap of 99 from 100 draws before the span", {190, 290}, 5, Cells({{99, 1}, {9, 1}})},
        {"a drawing 100 draws before the span, none in it", {190}, 5, Cells({{99, 1}})},
        {"a gap from draw 0 reaching into a span that starts at 100", {0, 100}, 1, Cells({{99, 2}})},
        {"every draw: the first draw gives a gap of 0", {0, 10, 299}, kAllDrawsSpan, Cells({{0, 1}, {9, 1}, {99, 1}})},
        {"every draw: the gap before the first drawing", {5}, kAllDrawsSpan, Cells({{5, 1}, {99, 1}})},
        {"never drawn: one open gap of every draw", {}, 1, Cells({{99, 1}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SkippingFigures f = ComputeSkippingFigures(OneAt(c.drawings), 1, c.drawsToTest);
        // The whole array is compared, so a count that strays into an unlisted cell fails too.
        EXPECT_EQ(f.gapCount, c.cells);
    }
}

TEST(SkippingFigures, CellsSumToTheDrawingsInTheSpanPlusTheOpenGap)
{
    const std::vector<Draw> archive = OneAt({3, 50, 51, 120, 180, 200, 260, 270, 281, 290});
    // Entry 0 is filler because spans are numbered from 1. Span 4 covers the last 25 draws, from
    // index 275, and so holds 281 and 290. The extra 1 below is the open gap of 9 draws after 290.
    const int inSpan[] = {0, 7, 5, 4, 2, 1, 10};  // drawings among the last S draws, DrawsToTest 1..6
    for (int span = 1; span <= kAllDrawsSpan; ++span) {
        const SkippingFigures f = ComputeSkippingFigures(archive, 1, span);
        EXPECT_EQ(std::accumulate(f.gapCount.begin(), f.gapCount.end(), 0), inSpan[span] + 1) << "span " << span;
    }
    EXPECT_EQ(ComputeSkippingFigures(archive, 1, kAllDrawsSpan).spanLength, 300);
    EXPECT_EQ(ComputeSkippingFigures(archive, 1, 3).spanLength, 50);
}

TEST(SkippingFigures, SpanTextsOverwriteEachOther)
{
    const std::vector<Draw> archive = OneAt({});
    // The padding is part of the expected text: 8 + 14 + 18 = 40 characters here, 9 + 13 + 19 = 41
    // for the past 10.
    EXPECT_EQ(ComputeSkippingFigures(archive, 1, 1).spanText, "        Past 200 Draws                  ");
    EXPECT_EQ(ComputeSkippingFigures(archive, 1, 5).spanText, "         Past 10 Draws                   ");
    EXPECT_EQ(ComputeSkippingFigures(archive, 1, 6).spanText, "  Draws since February 4, 1992");
    for (int span = 1; span <= 5; ++span)
        EXPECT_EQ(ComputeSkippingFigures(archive, 1, span).spanText.size(), span <= 2 ? 40u : 41u);
}

}  // namespace
}  // namespace varneth
