// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/number_chart.h"
#include "history/draw_store.h"

#include <optional>
#include <string_view>
#include <vector>

namespace varneth {

// How often each other number was drawn together with the tested number.
struct ConjunctionFigures {
    std::string_view title;         // "Past 200 Draws" ..
    int drawn = 0;                  // draws of the span holding the tested number
    std::string_view timesText;     // "Time" when drawn is 1, else "Times"
    NumberCounts counts{};          // companions' counts; the tested number's is 0
    int high = 1;                   // over the 38 others, at least 1
    int low = 0;                    // over the 38 others; also the base label
    int factor = 317;               // whole pixels per count, at least 1
    int step = 1;                   // label spacing in counts
    std::vector<ScaleMark> labels;  // labelled ticks only, heights below 340
    NumberBars bars{};              // the tested number's bar is not shown
};

ConjunctionFigures ComputeConjunctionFigures(const RecentDrawTable& recent, int testedNumber, int drawsToTest);

// The chart's click area: a left click at (x, y) in client coordinates is
// accepted inside 45 <= x <= 628, 31 <= y <= 392 and becomes the pending
// click x; outside it, the pending click is cleared.
std::optional<int> AcceptConjunctionClick(int x, int y);
// The number whose column holds the accepted click x: 1..39.
constexpr int NumberAtClickX(int x)
{
    return (x - 45) / 15 + 1;
}

}  // namespace varneth
