// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"

#include <array>
#include <vector>

namespace varneth {

// A draw that shared three or more numbers with the ticket.
struct TicketHit {
    DrawIndex index = 0;
    int hits = 0;
};

// How a ticket would have done in every draw of a stretch of the history.
struct TicketCheck {
    Draw ticket;  // the five numbers, ascending
    DrawIndex from = 0;
    DrawIndex to = 0;
    int draws = 0;              // to - from + 1
    std::array<int, 6> hits{};  // [k]: draws sharing exactly k numbers with the ticket
    // [k]: what a fair game gives on average, draws x C(5,k) C(34,5-k) / C(39,5).
    std::array<double, 6> expected{};
    std::vector<TicketHit> best;  // every draw with 3 or more hits, ascending index
};

// The numbers two draws (or a ticket and a draw) have in common, 0 to 5.
int SharedNumbers(const Draw& a, const Draw& b);

// The chance that a fair 5-of-39 draw shares exactly k numbers with a ticket.
double TicketHitChance(int k);

// Checks `ticket` (a valid draw) against archive[from..to], 0 <= from <= to
// < archive size.
TicketCheck CheckTicket(const std::vector<Draw>& archive, const Draw& ticket, DrawIndex from, DrawIndex to);

}  // namespace varneth
