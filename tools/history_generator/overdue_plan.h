// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/history_generator/seeded_random.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace varneth::generator {

// The overdue chart's ratings are weighted counts per piece of the recent
// drawnSlots: in 300ths, W(n) = 3 c0 + 12 c1 + 36 c2 + 100 c3 + 150 c4 (the
// weights s / Span(s).divisor times 300). The chart's figures on the delivered history become
// integer conditions on W:
//  - spread 4.2767 and factor 77 with a 328-pixel coldest bar: W(4) - W(2) = 1283;
//  - number 33's bar of 320 pixels: W(4) - W(33) in 1247..1262 (kept 1248..1261,
//    clear of the truncation edges);
//  - 4 alone the hottest and 2, 33 alone the two coldest: every other number
//    has W(4) - W(n) in 16..1246.
inline constexpr std::array<int, 5> kOverdueWeight{3, 12, 36, 100, 150};
inline constexpr int kHottest = 4;
inline constexpr int kColdest = 2;
inline constexpr int kRunnerUp = 33;
inline constexpr int kColdestGap = 1283;
inline constexpr int kRunnerUpGapLow = 1248;
inline constexpr int kRunnerUpGapHigh = 1261;
inline constexpr int kOtherGapLow = 16;
inline constexpr int kOtherGapHigh = 1246;

using PieceCounts = std::array<int, 5>;
int WeightedCount(const PieceCounts& counts);

// The recent drawnSlots that numbers 4, 2 and 33 take (telling rows included).
struct OverduePlan {
    std::map<int, std::vector<int>> drawnSlots;
};

// Draws the per-piece counts of 4, 2 and 33 from the distribution a fair game
// gives them, conditioned exactly on the conditions above (and on the
// past-200 and past-10 bounds), then spreads them over free drawnSlots at random.
// `numberOneSlots` is number 1's plan: the other numbers must leave room for
// every other number's rating, and no number may be drawn with 1 more than 7
// times over the past 200.
std::optional<OverduePlan> PlanOverdueNumbers(SeededRandom& random, const std::vector<int>& numberOneSlots);

}  // namespace varneth::generator
