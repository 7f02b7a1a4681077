#pragma once

#include "analyses/number_chart.h"
#include "history/draw_store.h"

#include <array>

namespace varneth {

// The overdue ratings: V(n) is how far number n's recency-weighted count lies
// below the hottest number's, 0 for the hottest.
struct OverdueFigures {
    // V(n) after the shift, [1] to [39]; every value a multiple of 1/300.
    std::array<double, kHighestNumber + 1> values{};
    // The same in exact units of 1/300.
    std::array<int, kHighestNumber + 1> valueUnits{};
    // V(n) on the chart's scale from 0 (the hottest) to 10 (the coldest):
    // 10 x V(n) / high, exact to the double. The bars show it to within their
    // 4-pixel steps and the truncated factor.
    std::array<double, kHighestNumber + 1> scaleRatings{};
    double high = 0.0;  // the spread: the largest V(n); low is 0
    int factor = 1;     // pixels per rating unit, trunc(331 / spread), at least 1
    // height h(n) = 4 x trunc(V(n) x factor / 4); guideline at top - 1 when top < 355.
    NumberBars bars{};
};

// Rates every number over RecentDraws slots 1..200, cut into the five pieces
// of SpanStart, piece s weighing s / SpanDivisor[s] per drawing.
OverdueFigures ComputeOverdueFigures(const RecentDrawTable& recent);

}  // namespace varneth
