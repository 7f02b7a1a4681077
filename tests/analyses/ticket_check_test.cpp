// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A ticket checked against a tiny history, by hand.
#include "analyses/ticket_check.h"
#include "tests/analyses/analysis_fixtures.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

using testing::MakeDraw;

// C(39,5): the number of different tickets.
constexpr double kTickets = 575757;

const std::vector<Draw> kTinyHistory{
    MakeDraw({1, 2, 3, 4, 5}),       // shares 1 2 3 4
    MakeDraw({1, 2, 3, 10, 11}),     // shares 1 2 3
    MakeDraw({20, 21, 22, 23, 24}),  // shares none
    MakeDraw({1, 6, 7, 8, 9}),       // shares 1 6
};

TEST(TicketCheck, CountsTheNumbersEachDrawSharesWithTheTicket)
{
    const TicketCheck check = CheckTicket(kTinyHistory, MakeDraw({6, 4, 3, 2, 1}), 0, 3);
    EXPECT_EQ(check.ticket, MakeDraw({1, 2, 3, 4, 6}));
    EXPECT_EQ(check.draws, 4);
    EXPECT_EQ(check.hits, (std::array<int, 6>{1, 0, 1, 1, 1, 0}));
    ASSERT_EQ(check.best.size(), 2u);
    EXPECT_EQ(check.best[0].index, 0);
    EXPECT_EQ(check.best[0].hits, 4);
    EXPECT_EQ(check.best[1].index, 1);
    EXPECT_EQ(check.best[1].hits, 3);
    // draws x C(5,k) C(34,5-k) / C(39,5)
    const std::array<double, 6> ways{278256, 5 * 46376, 10 * 5984, 10 * 561, 5 * 34, 1};
    for (int k = 0; k <= 5; ++k)
        EXPECT_DOUBLE_EQ(check.expected[k], 4 * ways[k] / kTickets) << "k = " << k;
}

TEST(TicketCheck, CountsOnlyTheDrawsFromTheFirstToTheLastAsked)
{
    const TicketCheck check = CheckTicket(kTinyHistory, MakeDraw({1, 2, 3, 4, 6}), 1, 2);
    EXPECT_EQ(check.draws, 2);
    EXPECT_EQ(check.hits, (std::array<int, 6>{1, 0, 0, 1, 0, 0}));
    ASSERT_EQ(check.best.size(), 1u);
    EXPECT_EQ(check.best[0].index, 1);
    EXPECT_DOUBLE_EQ(check.expected[5], 2 / kTickets);
}

TEST(TicketCheck, TheChancesOfAFairDrawAddUpToOne)
{
    double total = 0;
    for (int k = 0; k <= 5; ++k)
        total += TicketHitChance(k);
    EXPECT_DOUBLE_EQ(total, 1.0);
    EXPECT_DOUBLE_EQ(TicketHitChance(5), 1 / kTickets);
}

}  // namespace
}  // namespace varneth
