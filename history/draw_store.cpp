// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/draw_store.h"

#include <cassert>
#include <utility>

namespace varneth {

DrawStore DrawStore::FromArchive(std::vector<Draw> archive)
{
    assert(archive.size() >= kRingSize && archive.size() <= kMaxDrawCount);
    DrawStore store;
    const int count = static_cast<int>(archive.size());
    store.history_.RingHead = static_cast<std::uint8_t>(((count - 1) % kRingSize) + 1);
    store.history_.RingCycles = static_cast<std::uint8_t>((count - 1) / kRingSize);
    for (int i = count - kRingSize; i < count; ++i)
        store.history_.DrawRing[(i % kRingSize) + 1] = archive[i];
    store.history_.DrawArchive = std::move(archive);
    store.BuildRecentDraws();
    return store;
}

void DrawStore::BuildRecentDraws()
{
    drawCount_ = history_.RingCycles * kRingSize + history_.RingHead;
    int cursor = history_.RingHead;
    for (int k = 1; k <= kRingSize; ++k) {
        cursor = cursor + 1;
        if (cursor > kRingSize)
            cursor = 1;
        recent_[k] = history_.DrawRing[cursor];
    }
    recent_[kNextDrawSlot] = Draw{};
}

bool DrawStore::StoreNewDraw(const Draw& d)
{
    assert(d.IsValid());
    if (IsFull())
        return false;
    history_.DrawArchive.push_back(d);
    int head = history_.RingHead + 1;
    if (head > kRingSize) {
        head = 1;
        history_.RingCycles = static_cast<std::uint8_t>(history_.RingCycles + 1);
    }
    history_.RingHead = static_cast<std::uint8_t>(head);
    history_.DrawRing[head] = d;
    drawCount_ += 1;
    for (int k = 1; k < kRingSize; ++k)
        recent_[k] = recent_[k + 1];
    recent_[kRingSize] = d;
    recent_[kNextDrawSlot] = Draw{};
    return true;
}

void DrawStore::ReplaceRecentDraw(int k, const Draw& d)
{
    assert(k >= 1 && k <= kRingSize);
    assert(d.IsValid());
    const int i = DrawIndexOfSlot(k);
    history_.DrawArchive[i] = d;
    history_.DrawRing[(i % kRingSize) + 1] = d;
    recent_[k] = d;
}

}  // namespace varneth
