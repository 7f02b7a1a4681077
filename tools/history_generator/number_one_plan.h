// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/history_generator/seeded_random.h"

#include <optional>
#include <vector>

namespace varneth::generator {

// Where number 1 is drawn among the 200 recent drawnSlots. The regression texts of
// number 1 fix, for each span, how many drawings it holds and the sum of their
// positions; the skipping cells fix the multiset of gaps. A plan meets both:
// 31 drawnSlots, ascending, the last one 199 (DrawIndex 1075), and the drawing
// before the span at DrawIndex 875.
struct NumberOnePlan {
    std::vector<int> drawnSlots;
};

// Seeded depth-first search over the order of the gaps. Returns nothing only
// if the targets were contradictory.
std::optional<NumberOnePlan> PlanNumberOne(SeededRandom& random);

// The DrawIndex of number 1's drawing before the span: the skipping cells add
// up to 170, so the 31 gaps ending in the span cover 169 draws.
inline constexpr int kNumberOneBeforeSpanIndex = 875;

}  // namespace varneth::generator
