// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/figure_table.h"
#include "history/draw_store.h"
#include "history/span_tables.h"

#include <array>
#include <string>

namespace varneth {

struct LineSegment {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const LineSegment&, const LineSegment&) = default;
};

// One row of the regression chart: the least-squares line of the tested
// number's 0/1 series over span s, position 1 the span's oldest draw.
struct RegressionSpan {
    int span = 1;       // 1..5
    int firstSlot = 1;  // Span(span).startSlot
    int length = 200;   // N, draws in the span
    int baseY = 297;    // 331 - 34 * span: row of the line's right end
    int drawings = 0;   // draws of the span holding the number

    // Unpadded texts: as the fixed-point formatting gives them, or the dashes.
    std::string frequencyText;    // percent, 2 decimals; "100.0" when drawn every draw
    std::string factorText;       // 1000 x slope, 2 decimals, or " ---.--"
    std::string correlationText;  // r, 4 decimals, or "--.---" for a constant series
    std::string percentText;      // 100 r^2, 3 decimals, or "--.---"

    // The fields exactly as drawn, padding and brackets included.
    std::string factorField;       // factor padded to 7
    std::string correlationField;  // correlation padded to 8
    std::string percentField;      // "{" + percent padded to 6 + "%}", 9 characters
    std::string frequencyField;    // frequency padded to 5 + "%", 6 characters

    // trunc(L0 x 270) and trunc(LN x 270), computed exactly.
    int startHeight = 0;
    int endHeight = 0;
    // (3 x firstSlot + 18, baseY + endHeight - startHeight) to (617, baseY).
    LineSegment line;
};

struct RegressionFigures {
    // drawn[i] for RecentDraws slot i (1..200): a drawing line at x = 3i + 18.
    std::array<bool, kRingSize + 1> drawn{};
    std::array<RegressionSpan, kSpanCount + 1> spans{};  // [1] to [5]
};

constexpr int RegressionSlotX(int slot)
{
    return 3 * slot + 18;
}

// The five regressions of testedNumber (1..39) over RecentDraws.
RegressionFigures ComputeRegressionFigures(const RecentDrawTable& recent, int testedNumber);

// span, frequency, factor, correlation, percent for the five spans, as the window writes them.
FigureTable RegressionTable(std::string title, const RegressionFigures& figures);

}  // namespace varneth
