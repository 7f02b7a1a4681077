// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/figure_table.h"
#include "history/draw.h"
#include "history/draw_store.h"

#include <array>
#include <string_view>

namespace varneth {

// Per-number tallies, [1] to [39]; [0] unused.
using NumberCounts = std::array<int, kHighestNumber + 1>;

// The number-axis chart shared by the frequency analyzer, the conjunction
// analyzer, the overdue chart and the frequency chart: bars rise from the base
// line at y 355; a height h is drawn at row 355 - h.
inline constexpr int kChartBaseY = 355;
// The most pixels a bar of the frequency analyzer, the overdue chart and the
// frequency chart rises: the chart's spread of values is scaled to it.
inline constexpr int kBarBudget = 331;
// A zero-height bar ends one row below the base line, so the width-3 pen
// leaves a visible stub.
inline constexpr int kStubTopY = 356;

constexpr int NumberBarX(int n)
{
    return 15 * n + 39;
}
constexpr int BarTop(int height)
{
    return height == 0 ? kStubTopY : kChartBaseY - height;
}

// One bar of a number-axis chart in window coordinates. The bar runs from
// (x, 355) to (x, top); the dotted guideline, when present, runs at row
// guidelineY from the vertical axis to the bar.
struct NumberBar {
    int x = 0;
    int height = 0;
    int top = kStubTopY;
    bool guideline = false;
    int guidelineY = 0;
    // False only for the conjunction analyzer's tested number, which has no bar.
    bool shown = true;
};
using NumberBars = std::array<NumberBar, kHighestNumber + 1>;  // [1] to [39]

// A mark of a count scale: its height above the base line, the count it
// stands for, and whether it carries a label and the long mark.
struct ScaleMark {
    int height = 0;
    int value = 0;
    bool labelled = false;

    friend bool operator==(const ScaleMark&, const ScaleMark&) = default;
};

// How often each number occurs in RecentDraws slots first..last.
NumberCounts CountRecentNumbers(const RecentDrawTable& recent, int firstSlot, int lastSlot);

// number, count for the numbers 1 to 39 (the frequency analyzer, the frequency chart, the
// conjunction analyzer, where the tested number's own count is 0).
FigureTable NumberCountTable(std::string title, const NumberCounts& counts);

}  // namespace varneth
