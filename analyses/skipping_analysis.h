// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/figure_table.h"
#include "history/draw.h"
#include "history/span_tables.h"

#include <array>
#include <string_view>
#include <vector>

namespace varneth {

inline constexpr int kGapCells = 100;

struct SkippingFigures {
    int testedNumber = 1;
    int span = 1;               // DrawsToTest, 1..6
    int spanLength = 200;       // S: 200, 100, 50, 25, 10 or DrawCount
    std::string_view spanText;  // the header text, blanks included
    // gapCount[g]: gaps of exactly g draws (0..98); [99] gaps of 99 or more.
    std::array<int, kGapCells> gapCount{};
};

// The gap tally of testedNumber (1..39): gaps ending in the last S draws are
// tallied, and the gap still open after the number's latest drawing always
// is. Reads the span and at most 99 draws before it.
SkippingFigures ComputeSkippingFigures(const std::vector<Draw>& archive, int testedNumber, int drawsToTest);

// gap, count for gaps of 0 to 98 draws and "99+" for 99 or more.
FigureTable SkippingTable(std::string title, const SkippingFigures& figures);

}  // namespace varneth
