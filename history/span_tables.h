// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace varneth {

// One tested span: a DrawsToTest value's draws and how every analysis,
// window and command names and shows it.
struct DrawSpan {
    int length;                      // the past draws it counts: 200 .. 10; 0 for every draw
    int startSlot;                   // its first RecentDraws slot; it runs to the newest, kRingSize
    int divisor;                     // the overdue rating's divisor of the piece from startSlot to the next span's
    std::string_view title;          // "Past 200 Draws"
    std::string_view skippingTitle;  // the skipping table's header, blanks included
    std::uint32_t colour;            // 0xRRGGBB of its regression row and line
    std::string_view word;           // what the report tool takes: "200", "all"
};

inline constexpr int kSpanCount = 5;     // the five spans of the recent draws, DrawsToTest 1 to 5
inline constexpr int kAllDrawsSpan = 6;  // DrawsToTest of the skipping table's "every draw"

// Indexed by DrawsToTest, 1 to 6; entry 0 is unused so that the table reads
// as 1-based. The five spans' start slots cut the 200 recent slots into five
// disjoint pieces, startSlot[s] .. startSlot[s + 1] - 1 (the last to kRingSize).
inline constexpr std::array<DrawSpan, kAllDrawsSpan + 1> kDrawSpans{{
    {0, 0, 0, "", "", 0, ""},
    {200, 1, 100, "Past 200 Draws", "        Past 200 Draws                  ", 0x0000FF, "200"},
    {100, 101, 50, "Past 100 Draws", "        Past 100 Draws                  ", 0x007F00, "100"},
    {50, 151, 25, "Past 50 Draws", "         Past 50 Draws                   ", 0x7F7F7F, "50"},
    {25, 176, 12, "Past 25 Draws", "         Past 25 Draws                   ", 0xFF0000, "25"},
    {10, 191, 10, "Past 10 Draws", "         Past 10 Draws                   ", 0xFF00FF, "10"},
    {0, 0, 0, "", "  Draws since February 4, 1992", 0, "all"},
}};

constexpr const DrawSpan& Span(int drawsToTest)
{
    return kDrawSpans.at(static_cast<std::size_t>(drawsToTest));
}

// The last RecentDraws slot of span s's piece of the overdue rating.
constexpr int SpanPieceEnd(int span)
{
    return span < kSpanCount ? Span(span + 1).startSlot - 1 : kRingSize;
}

// The words a command takes: "200|100|50|25|10", with "|all" where it takes every draw.
std::string SpanChoices(bool withAll);

// The one reading of a span's word: the DrawsToTest value of "200" .. "10"
// (and of "all" where allowed), or nullopt.
std::optional<int> ParseSpanWord(std::string_view word, bool withAll);

}  // namespace varneth
