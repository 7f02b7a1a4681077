// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/conjunction_analysis.h"

#include "history/span_tables.h"

#include <cassert>

namespace varneth {

ConjunctionFigures ComputeConjunctionFigures(const RecentDrawTable& recent, int testedNumber, int drawsToTest)
{
    assert(testedNumber >= kLowestNumber && testedNumber <= kHighestNumber);
    assert(drawsToTest >= 1 && drawsToTest <= kSpanCount);
    ConjunctionFigures f;
    f.title = Span(drawsToTest).title;

    for (int k = Span(drawsToTest).startSlot; k <= kRingSize; ++k) {
        if (!recent[k].Contains(testedNumber))
            continue;
        for (auto n : recent[k].numbers)
            f.counts[n] += 1;
    }
    f.drawn = f.counts[testedNumber];
    f.counts[testedNumber] = 0;
    f.timesText = f.drawn == 1 ? "Time" : "Times";

    f.high = 1;
    f.low = 32000;
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        if (n == testedNumber)
            continue;
        if (f.counts[n] > f.high)
            f.high = f.counts[n];
        if (f.counts[n] < f.low)
            f.low = f.counts[n];
    }
    // All 38 companions equal and drawn: every bar is a stub whatever the
    // factor, so the scale takes the factor of a spread of 1.
    const int spread = f.high - f.low;
    f.factor = spread == 0 ? 317 : 317 / spread;
    if (f.factor == 0)
        f.factor = 1;
    f.step = 16 / f.factor + 1;

    int y = 0;
    int label = f.low;
    while (y + f.factor < 360) {
        y += f.factor;
        label += 1;
        if (label % f.step == 0 && y < 340)
            f.labels.push_back({y, label, true});
    }

    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        NumberBar& bar = f.bars[n];
        bar.x = NumberBarX(n);
        bar.shown = n != testedNumber;
        if (!bar.shown)
            continue;
        bar.height = (f.counts[n] - f.low) * f.factor;
        bar.top = BarTop(bar.height);
        bar.guideline = f.counts[n] != f.low;
        bar.guidelineY = bar.top;
    }
    return f;
}

std::optional<int> AcceptConjunctionClick(int x, int y)
{
    if (x >= 45 && x <= 628 && y >= 31 && y <= 392)
        return x;
    return std::nullopt;
}

}  // namespace varneth
