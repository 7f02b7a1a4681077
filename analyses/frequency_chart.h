// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/number_chart.h"
#include "history/draw.h"

#include <vector>

namespace varneth {

// The frequency chart since the first draw, through one chosen draw.
struct FrequencyChartFigures {
    DrawIndex through = 0;         // the last counted draw
    NumberCounts counts{};         // draws 0..through holding each number
    int high = 1;                  // at least 1
    int low = 0;                   // also the base label
    double scale = kBarBudget;     // pixels per count, at least 0.1
    int step = 1;                  // counts between labelled marks
    std::vector<ScaleMark> marks;  // from the running sum of the scale, heights up to 334
    NumberBars bars{};             // guideline at the bar's top when count != low
};

// Counts DrawArchive entries 0..through (none when through is negative).
FrequencyChartFigures ComputeFrequencyChartFigures(const std::vector<Draw>& archive, DrawIndex through);

}  // namespace varneth
