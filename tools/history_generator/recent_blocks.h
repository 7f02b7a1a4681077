// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/span_tables.h"
#include "tools/history_generator/telling_rows.h"

namespace varneth::generator {

// RecentDraws slot k (1..200) of the delivered history is DrawIndex 876 + k.
inline constexpr int kFirstRecentIndex = kDeliveredDrawCount - 200;  // slot 1
inline constexpr int IndexOfSlot(int slot)
{
    return kDeliveredDrawCount - 201 + slot;
}
inline constexpr int SlotOfIndex(int index)
{
    return index - (kDeliveredDrawCount - 201);
}

// The five disjoint pieces of the 200 recent slots that the spans' start slots cut
// (1-100, 101-150, 151-175, 176-190, 191-200), numbered 0..4 here. Every
// span of the analyses is a union of trailing pieces, so counts kept per
// piece give every span's counts.
inline constexpr int kPieceCount = kSpanCount;
inline constexpr int PieceFirstSlot(int piece)
{
    return Span(piece + 1).startSlot;
}
inline constexpr int PieceLastSlot(int piece)
{
    return SpanPieceEnd(piece + 1);
}
inline constexpr int PieceOfSlot(int slot)
{
    int piece = 0;
    while (slot > PieceLastSlot(piece))
        ++piece;
    return piece;
}

// A set of numbers 1..39 as bits 1..39.
using NumberMask = unsigned long long;
inline constexpr NumberMask Bit(int number)
{
    return NumberMask{1} << number;
}
inline constexpr NumberMask kAllNumbers = ((NumberMask{1} << 40) - 1) & ~NumberMask{1};

}  // namespace varneth::generator
