// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/number_chart.h"
#include "history/draw_store.h"

#include <string_view>
#include <vector>

namespace varneth {

// The frequency analyzer's chart over one span of RecentDraws.
struct FrequencyFigures {
    std::string_view title;        // "Past 200 Draws" ..
    NumberCounts counts{};         // draws of the span holding each number
    int high = 1;                  // largest count, at least 1
    int low = 0;                   // smallest count; also the base label
    int scale = 1;                 // whole pixels per count, at least 1
    int step = 1;                  // counts between labelled marks
    std::vector<ScaleMark> marks;  // k = 1, 2, .. while k * scale <= 334
    NumberBars bars{};             // guideline at the bar's top when count != low
};

// Counts RecentDraws slots Span(drawsToTest).startSlot..200 (drawsToTest 1..5)
// and scales the chart to at most 331 pixels.
FrequencyFigures ComputeFrequencyFigures(const RecentDrawTable& recent, int drawsToTest);

}  // namespace varneth
