// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"

#include <array>
#include <vector>

namespace varneth {

// The stored block: the ring of the 200 most recent draws with its two
// counters, and the archive of every draw by DrawIndex.
struct DrawHistory {
    std::uint8_t RingHead = 0;                   // ring slot (1..200) that holds the newest draw
    std::uint8_t RingCycles = 0;                 // completed passes over the 200 ring slots
    std::array<Draw, kRingSize + 1> DrawRing{};  // slots 1..200; [0] unused
    std::vector<Draw> DrawArchive;               // entry i is DrawIndex i
};

// RecentDraws slots 1..201; [0] unused. Slot k (1..200) is DrawIndex
// DrawCount - 201 + k, slot 200 the newest; slot 201 is all zero and stands
// for the next draw.
using RecentDrawTable = std::array<Draw, kRingSize + 2>;
inline constexpr int kNextDrawSlot = kRingSize + 1;

// Holds a consistent DrawHistory and its RecentDraws, and keeps every
// invariant after every operation:
//  - RingHead = ((DrawCount - 1) mod 200) + 1, RingCycles = (DrawCount - 1) div 200;
//  - DrawIndex i of the last 200 lies in ring slot (i mod 200) + 1, equal to the archive;
//  - DrawCount is 200 to 32767.
// Persisting is not its job: see HistoryKeeper.
class DrawStore {
public:
    // Builds the ring and RecentDraws from an archive of valid draws; the
    // caller guarantees 200 to 32767 draws (the file loader checks this).
    static DrawStore FromArchive(std::vector<Draw> archive);

    const DrawHistory& History() const { return history_; }
    const std::vector<Draw>& DrawArchive() const { return history_.DrawArchive; }
    const RecentDrawTable& RecentDraws() const { return recent_; }
    int DrawCount() const { return drawCount_; }
    // The DrawIndex of RecentDraws slot `slot` (1..201), and back; slot 201
    // is the next draw, DrawIndex DrawCount.
    int DrawIndexOfSlot(int slot) const { return drawCount_ - kNextDrawSlot + slot; }
    int SlotOfDrawIndex(int index) const { return index - drawCount_ + kNextDrawSlot; }
    bool IsFull() const { return drawCount_ >= kMaxDrawCount; }

    // Recomputes DrawCount from the ring counters, refills RecentDraws slots
    // 1..200 from the ring and clears slot 201.
    void BuildRecentDraws();

    // Both store operations take only a valid draw (Draw::IsValid), as the
    // entry window's complete selection always is.
    // Appends d as DrawIndex DrawCount. Refused (returns false, nothing
    // changes) when the history already holds kMaxDrawCount draws, since
    // DrawIndex would wrap.
    bool StoreNewDraw(const Draw& d);

    // Replaces the draw in RecentDraws slot k (1..200), i.e. DrawIndex
    // DrawCount - 201 + k, in the archive, the ring and RecentDraws.
    void ReplaceRecentDraw(int k, const Draw& d);

private:
    DrawHistory history_;
    RecentDrawTable recent_{};
    int drawCount_ = 0;
};

}  // namespace varneth
