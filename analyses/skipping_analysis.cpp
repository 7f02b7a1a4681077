// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/skipping_analysis.h"

#include <algorithm>
#include <cassert>

namespace varneth {
namespace {

// Draw::Contains without early exits: the archive scan is the table's whole
// cost, and a branch per place mispredicts at every drawing.
bool Holds(const Draw& d, int number)
{
    const auto& p = d.numbers;
    return (p[0] == number) | (p[1] == number) | (p[2] == number) | (p[3] == number) | (p[4] == number);
}

}  // namespace

SkippingFigures ComputeSkippingFigures(const std::vector<Draw>& archive, int testedNumber, int drawsToTest)
{
    assert(testedNumber >= kLowestNumber && testedNumber <= kHighestNumber);
    assert(drawsToTest >= 1 && drawsToTest <= kAllDrawsSpan);
    SkippingFigures f;
    f.testedNumber = testedNumber;
    f.span = drawsToTest;
    const int drawCount = static_cast<int>(archive.size());
    f.spanLength = drawsToTest == kAllDrawsSpan ? drawCount : Span(drawsToTest).length;
    f.spanText = Span(drawsToTest).skippingTitle;

    const int last = drawCount - 1;
    const int firstTallied = last - f.spanLength + 1;
    const auto tally = [&f](int gap) { f.gapCount[gap <= 98 ? gap : 99] += 1; };
    // Only the span's draws are read, and before them at most the 99 draws
    // that can still tell a gap's length apart: a drawing further back ends
    // a gap of 99 or more, which shares the last cell.
    const int lookBackStart = std::max(0, firstTallied - (kGapCells - 1));
    int prev = lookBackStart;  // DrawIndex just after the latest drawing seen
    for (int i = firstTallied - 1; i >= lookBackStart; --i) {
        if (Holds(archive[i], testedNumber)) {
            prev = i + 1;
            break;
        }
    }
    for (int i = firstTallied; i <= last; ++i) {
        if (!Holds(archive[i], testedNumber))
            continue;
        tally(i - prev);
        prev = i + 1;
    }
    // The gap still open after the latest drawing counts whatever the span.
    if (prev <= last)
        tally(last + 1 - prev);
    return f;
}

FigureTable SkippingTable(std::string title, const SkippingFigures& figures)
{
    FigureTable table{std::move(title), {"gap", "count"}, {}};
    for (int gap = 0; gap < kGapCells; ++gap) {
        const std::string label = gap == kGapCells - 1 ? std::to_string(gap) + "+" : std::to_string(gap);
        table.rows.push_back({label, std::to_string(figures.gapCount[static_cast<std::size_t>(gap)])});
    }
    return table;
}

}  // namespace varneth
