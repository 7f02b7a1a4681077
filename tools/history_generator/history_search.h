// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"
#include "tools/history_generator/recent_blocks.h"
#include "tools/history_generator/seeded_random.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace varneth::generator {

// Per DrawIndex, the numbers a draw must hold and those it must not: the
// telling rows entirely, and the planned numbers over the recent slots.
struct DrawLocks {
    std::vector<NumberMask> required = std::vector<NumberMask>(kDeliveredDrawCount, 0);
    std::vector<NumberMask> forbidden = std::vector<NumberMask>(kDeliveredDrawCount, 0);

    // Places `number` in exactly `slots` among the recent slots first..last.
    void PinInSlots(int number, const std::vector<int>& slots, int firstSlot, int lastSlot);
    // Empty when every draw can still be completed to five numbers.
    std::string Conflict() const;
};

// Locks for the telling rows and every planned placement: number 1 (and its
// drawing at DrawIndex 875, none at 876), numbers 4, 2 and 33 over the recent
// slots, and number 7 over the past 10.
DrawLocks BuildLocks(const std::vector<int>& numberOneSlots, const std::map<int, std::vector<int>>& overdueSlots,
                     const std::vector<int>& numberSevenSlots);

struct SearchReport {
    long moves = 0;
    long repairMoves = 0;
};

// Fills every unlocked place at random, as a fair game would, then changes
// single numbers of single draws until every required figure holds by the
// search's own bookkeeping; then keeps moving at random among histories that
// hold them, so that what the repair did is washed out. Returns the draws as
// masks, or nothing if the repair stalled.
std::optional<std::vector<NumberMask>> SearchHistory(SeededRandom& random, const DrawLocks& locks,
                                                     SearchReport* report);

std::vector<Draw> ToDraws(const std::vector<NumberMask>& masks);

}  // namespace varneth::generator
