// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/ticket_check.h"

namespace varneth {
namespace {

long long Binomial(int n, int k)
{
    long long value = 1;
    for (int i = 1; i <= k; ++i)
        value = value * (n - k + i) / i;
    return value;
}

}  // namespace

int SharedNumbers(const Draw& a, const Draw& b)
{
    int shared = 0;
    for (auto n : a.numbers)
        shared += b.Contains(n) ? 1 : 0;
    return shared;
}

double TicketHitChance(int k)
{
    constexpr int kDrawn = 5;
    constexpr int kOthers = kHighestNumber - kDrawn;
    return static_cast<double>(Binomial(kDrawn, k) * Binomial(kOthers, kDrawn - k)) /
           static_cast<double>(Binomial(kHighestNumber, kDrawn));
}

TicketCheck CheckTicket(const std::vector<Draw>& archive, const Draw& ticket, DrawIndex from, DrawIndex to)
{
    TicketCheck check;
    check.ticket = ticket;
    check.from = from;
    check.to = to;
    check.draws = to - from + 1;
    for (int i = from; i <= to; ++i) {
        const int shared = SharedNumbers(ticket, archive[static_cast<std::size_t>(i)]);
        ++check.hits[static_cast<std::size_t>(shared)];
        if (shared >= 3)
            check.best.push_back({static_cast<DrawIndex>(i), shared});
    }
    for (int k = 0; k <= 5; ++k)
        check.expected[static_cast<std::size_t>(k)] = check.draws * TicketHitChance(k);
    return check;
}

}  // namespace varneth
