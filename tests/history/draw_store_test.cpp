// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/draw_store.h"
#include "tests/history/history_fixtures.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

// Checks that a DrawStore keeps its ring and its 1-based list of recent draws in step with the
// full archive. Tests build a store, in some cases add or correct draws, and end with
// ExpectInvariants, which works out head, cycles and slots from the draw count. Fixture numbers
// repeat after 35 indexes, and 200 is no multiple of 35, so a slot that is one turn of the ring
// out holds a different draw.
Draw DrawFor(int i)
{
    return testing::MakeArchive(i + 1).back();
}

std::vector<Draw> Archive(int count)
{
    return testing::MakeArchive(count);
}

// The head runs from 1 to 200: 400 draws give 399 % 200 + 1 = 200 in cycle 1, not 0 in cycle 2.
// With fewer than 200 draws the ring loop would start below index 0, so the first check leaves the
// helper.
void ExpectInvariants(const DrawStore& store)
{
    const auto& h = store.History();
    const int count = store.DrawCount();
    ASSERT_GE(count, kRingSize);
    EXPECT_EQ(count, h.RingCycles * kRingSize + h.RingHead);
    EXPECT_EQ(h.RingHead, ((count - 1) % kRingSize) + 1);
    EXPECT_EQ(h.RingCycles, (count - 1) / kRingSize);
    ASSERT_EQ(static_cast<int>(h.DrawArchive.size()), count);
    for (int i = count - kRingSize; i < count; ++i)
        EXPECT_EQ(h.DrawRing[(i % kRingSize) + 1], h.DrawArchive[i]) << "index " << i;
    for (int k = 1; k <= kRingSize; ++k)
        EXPECT_EQ(store.RecentDraws()[k], h.DrawArchive[count - 201 + k]) << "slot " << k;
    EXPECT_TRUE(store.RecentDraws()[kNextDrawSlot].IsEmpty());
}

// Archive index i sits in ring slot i % 200 + 1: index 1000 in slot 1, 877 in slot 78. The recent
// list starts at 1077 - 201 + 1 = 877, one slot past the head.
TEST(DrawStore, DeliveredShapeMapsRingToRecentDraws)
{
    const DrawStore store = DrawStore::FromArchive(Archive(1077));
    EXPECT_EQ(store.History().RingHead, 77);
    EXPECT_EQ(store.History().RingCycles, 5);
    EXPECT_EQ(store.DrawCount(), 1077);
    EXPECT_EQ(store.RecentDraws()[1], store.History().DrawRing[78]);
    EXPECT_EQ(store.RecentDraws()[200], store.History().DrawRing[77]);
    EXPECT_EQ(store.History().DrawRing[1], DrawFor(1000));
    EXPECT_EQ(store.History().DrawRing[78], DrawFor(877));
    ExpectInvariants(store);
}

TEST(DrawStore, RingHeadAt200StartsRecentDrawsAtSlotOne)
{
    const DrawStore store = DrawStore::FromArchive(Archive(400));
    EXPECT_EQ(store.History().RingHead, 200);
    EXPECT_EQ(store.RecentDraws()[1], store.History().DrawRing[1]);
    EXPECT_EQ(store.RecentDraws()[200], store.History().DrawRing[200]);
    ExpectInvariants(store);
}

TEST(DrawStore, StoreNewDrawWrapsTheRingHead)
{
    DrawStore store = DrawStore::FromArchive(Archive(400));
    // Copied before the store changes: the new draw has index 400, so it takes ring slot 1 from
    // this one, index 200.
    const Draw oldest = store.RecentDraws()[1];
    const Draw fresh{{1, 2, 3, 4, 5}};
    ASSERT_TRUE(store.StoreNewDraw(fresh));
    EXPECT_EQ(store.History().RingHead, 1);
    EXPECT_EQ(store.History().RingCycles, 2);
    EXPECT_EQ(store.DrawCount(), 401);
    EXPECT_EQ(store.RecentDraws()[200], fresh);
    EXPECT_EQ(store.DrawArchive()[200], oldest);  // left the ring, kept in the archive
    ExpectInvariants(store);
}

TEST(DrawStore, EveryOperationKeepsTheInvariants)
{
    DrawStore store = DrawStore::FromArchive(Archive(200));
    ExpectInvariants(store);
    for (int i = 0; i < 450; ++i) {
        ASSERT_TRUE(store.StoreNewDraw(DrawFor(1000 + i)));
        // The last replacement, at i = 444, meets 645 draws, so slot 45 is index 645 - 201 + 45 =
        // 489. That is still among the final 200, where a change to ring or archive alone would
        // show.
        if (i % 37 == 0)
            store.ReplaceRecentDraw(1 + i % 200, DrawFor(i * 3));
    }
    ExpectInvariants(store);
}

TEST(DrawStore, ReplaceNewestChangesOnlyItsSlot)
{
    DrawStore store = DrawStore::FromArchive(Archive(1077));
    const DrawStore before = store;
    const Draw corrected{{7, 8, 9, 10, 11}};
    store.ReplaceRecentDraw(200, corrected);
    EXPECT_EQ(store.DrawCount(), 1077);
    EXPECT_EQ(store.History().RingHead, 77);
    EXPECT_EQ(store.History().DrawRing[77], corrected);
    EXPECT_EQ(store.DrawArchive()[1076], corrected);
    for (int i = 0; i < 1076; ++i)
        EXPECT_EQ(store.DrawArchive()[i], before.DrawArchive()[i]);
    for (int k = 1; k < 200; ++k)
        EXPECT_EQ(store.RecentDraws()[k], before.RecentDraws()[k]);
    ExpectInvariants(store);
}

TEST(DrawStore, FullHistoryRefusesANewDraw)
{
    DrawStore store = DrawStore::FromArchive(Archive(kMaxDrawCount));
    const DrawStore before = store;
    EXPECT_FALSE(store.StoreNewDraw(Draw{{1, 2, 3, 4, 5}}));
    EXPECT_EQ(store.DrawCount(), kMaxDrawCount);
    EXPECT_EQ(store.DrawArchive(), before.DrawArchive());
    ExpectInvariants(store);
}

}  // namespace
}  // namespace varneth
