// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/frequency_analysis.h"

#include "history/span_tables.h"

#include <algorithm>
#include <cassert>

namespace varneth {

FrequencyFigures ComputeFrequencyFigures(const RecentDrawTable& recent, int drawsToTest)
{
    assert(drawsToTest >= 1 && drawsToTest <= kSpanCount);
    FrequencyFigures f;
    f.title = Span(drawsToTest).title;
    f.counts = CountRecentNumbers(recent, Span(drawsToTest).startSlot, kRingSize);

    const auto first = f.counts.begin() + kLowestNumber;
    f.high = std::max(*std::max_element(first, f.counts.end()), 1);
    f.low = *std::min_element(first, f.counts.end());

    // 5 x N numbers cannot spread evenly over 39 for these spans, so the
    // spread is never 0 for valid draws; a zero spread is scaled as 1.
    const int spread = std::max(f.high - f.low, 1);
    f.scale = std::max(static_cast<int>(static_cast<double>(kBarBudget) / spread), 1);
    f.step = static_cast<int>(16.0 / f.scale) + 1;

    for (int k = 1; k * f.scale <= 334; ++k) {
        const int value = f.low + k;
        f.marks.push_back({k * f.scale, value, value % f.step == 0});
    }
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        NumberBar& bar = f.bars[n];
        bar.x = NumberBarX(n);
        bar.height = (f.counts[n] - f.low) * f.scale;
        bar.top = BarTop(bar.height);
        bar.guideline = f.counts[n] != f.low;
        bar.guidelineY = bar.top;
    }
    return f;
}

}  // namespace varneth
