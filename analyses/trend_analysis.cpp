// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/trend_analysis.h"

#include "history/draw_calendar.h"

#include <cassert>
#include <cstdio>

namespace varneth {
namespace {

// The trend value in tenths: starts at 220.0, falls 6.8 on every draw holding
// the number and rises 1.0 on every other. Tenths keep it exact, so whole
// values (5 draws with the number among 39) give their own row, not the one
// above as a binary -6.8 would.
constexpr int kStartTenths = 2200;
constexpr int kDrawnTenths = -68;
constexpr int kMissedTenths = 10;
// One grid step of the chart, in tenths of V.
constexpr int kGridStepTenths = 180;

std::string SpanText(int drawsToNewest)
{
    if (drawsToNewest > kTrendMaxDraws)
        return "600  Draws";
    if (drawsToNewest == 1)
        return "1 Draw";
    return std::to_string(drawsToNewest) + "  Draws";
}

}  // namespace

TrendFigures ComputeTrendFigures(std::span<const Draw> archive, DrawIndex from, int testedNumber)
{
    const int limit = static_cast<int>(archive.size());  // L
    assert(from >= 0 && from < limit);
    assert(testedNumber >= kLowestNumber && testedNumber <= kHighestNumber);
    TrendFigures f;
    f.from = from;
    f.testedNumber = testedNumber;
    f.drawsToNewest = limit - from;
    f.end = static_cast<DrawIndex>(f.drawsToNewest > kTrendMaxDraws ? from + kTrendMaxDraws - 1 : limit - 1);
    f.spanText = SpanText(f.drawsToNewest);
    f.endText = FormatTrendEndDate(DrawDateOf(f.end));

    f.points.reserve(static_cast<std::size_t>(f.end - from + 1));
    f.chartValues.reserve(f.points.capacity());
    int tenths = kStartTenths;
    int x = kTrendStart.x;
    for (int k = from; k <= f.end; ++k) {
        x += 1;
        tenths += archive[static_cast<std::size_t>(k)].Contains(testedNumber) ? kDrawnTenths : kMissedTenths;
        // Integer division truncates toward zero, as trunc(V) does below 0.
        f.points.push_back({x, tenths / 10});
        f.chartValues.push_back(static_cast<double>(kStartTenths - tenths) / kGridStepTenths);
    }
    return f;
}

FigureTable TrendTable(std::string title, const TrendFigures& figures)
{
    FigureTable table{std::move(title), {"index", "date", "value"}, {}};
    for (std::size_t k = 0; k < figures.points.size(); ++k) {
        const int index = figures.from + static_cast<int>(k);
        char value[32];
        std::snprintf(value, sizeof value, "%.4f", figures.chartValues[k]);
        table.rows.push_back({std::to_string(index), IsoDateCell(index), value});
    }
    return table;
}

}  // namespace varneth
