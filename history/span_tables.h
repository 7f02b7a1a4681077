#pragma once

#include <array>

namespace varneth {

// The tested spans, indexed 1 to 5 by span number (past 200, 100, 50, 25 and
// 10 draws); index 0 is unused so that the tables read as 1-based.
// SpanStart[s] is the first RecentDraws slot of span s; entry 6 closes the
// last of the five disjoint pieces SpanStart[s] .. SpanStart[s + 1] - 1.
inline constexpr std::array<int, 7> SpanStart{0, 1, 101, 151, 176, 191, 201};
inline constexpr std::array<int, 6> SpanLength{0, 200, 100, 50, 25, 10};
// Per-piece divisor of the overdue rating.
inline constexpr std::array<int, 6> SpanDivisor{0, 100, 50, 25, 12, 10};

inline constexpr int kSpanCount = 5;

}  // namespace varneth
