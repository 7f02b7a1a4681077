// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/frequency_chart.h"

#include <algorithm>
#include <cassert>

namespace varneth {

FrequencyChartFigures ComputeFrequencyChartFigures(const std::vector<Draw>& archive, DrawIndex through)
{
    assert(through < static_cast<int>(archive.size()));
    FrequencyChartFigures f;
    f.through = through;
    for (int i = 0; i <= through; ++i) {
        for (auto n : archive[i].numbers)
            f.counts[n] += 1;
    }
    const auto first = f.counts.begin() + kLowestNumber;
    f.high = std::max(*std::max_element(first, f.counts.end()), 1);
    f.low = *std::min_element(first, f.counts.end());

    // 39 equal counts (possible after 39, 78, .. draws) leave no spread; the
    // chart then takes the scale of a spread of 1 over its stub bars.
    const int spread = std::max(f.high - f.low, 1);
    constexpr double kLeastScale = 0.1;
    const double budgetScale = static_cast<double>(kBarBudget) / spread;
    f.scale = std::max(budgetScale, kLeastScale);
    const bool leastScale = budgetScale < kLeastScale;
    f.step = static_cast<int>(16.0 / f.scale) + 1;

    // Mark heights follow the running sum of the scale.
    double sum = 0.0;
    int y = 0;
    int value = f.low;
    while (y + f.scale < 350.0) {
        sum += f.scale;
        y = static_cast<int>(sum);
        value += 1;
        if (y <= 334)
            f.marks.push_back({y, value, value % f.step == 0});
    }

    // Bar heights are the exact products (count - low) x scale truncated,
    // since a binary scale like 331/49 times 49 lands just below 331.
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        NumberBar& bar = f.bars[n];
        bar.x = NumberBarX(n);
        const int above = f.counts[n] - f.low;
        bar.height = leastScale ? above / 10 : above * kBarBudget / spread;
        bar.top = BarTop(bar.height);
        bar.guideline = above != 0;
        bar.guidelineY = bar.top;
    }
    return f;
}

}  // namespace varneth
