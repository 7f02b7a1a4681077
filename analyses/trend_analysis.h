// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/figure_table.h"
#include "history/draw.h"

#include <span>
#include <string>
#include <vector>

namespace varneth {

struct TrendPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const TrendPoint&, const TrendPoint&) = default;
};

inline constexpr int kTrendMaxDraws = 600;
inline constexpr TrendPoint kTrendStart{7, 220};

// The trend curve of one number over up to 600 draws from a chosen draw.
struct TrendFigures {
    DrawIndex from = 0;  // S, the first draw of the graph
    int testedNumber = 1;
    DrawIndex end = 0;      // E, the last draw of the graph
    int drawsToNewest = 1;  // D = DrawCount - S
    std::string spanText;   // "600  Draws", "1 Draw" or D followed by "  Draws"
    std::string endText;    // the date of E in the trend graph's form
    // The curve runs from kTrendStart through these points, one per draw:
    // (8 + k, trunc(V)) with V exact to the tenth.
    std::vector<TrendPoint> points;
    // The same curve on the chart's own axis, one value per draw: how many
    // grid steps (18 pixels, the units of the "+1" .. "+9" labels) the exact
    // V lies above the middle line, (220 - V) / 18. It rises when the number
    // is drawn, as the curve does on the screen.
    std::vector<double> chartValues;
};

// The draws that may be shown are the whole of `archive` (L of them); from is 0..L - 1.
TrendFigures ComputeTrendFigures(std::span<const Draw> archive, DrawIndex from, int testedNumber);

// index, date, value for each draw of the trend curve: the value on the chart's axis, in grid
// steps above the middle line, to 4 decimals.
FigureTable TrendTable(std::string title, const TrendFigures& figures);

}  // namespace varneth
