// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one table of spans: the words a command takes read back to their
// span, and the five spans' pieces cover the recent draws once each.
#include "history/span_tables.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

TEST(SpanWords, EverySpanReadsBackFromItsWord)
{
    for (int s = 1; s <= kAllDrawsSpan; ++s)
        EXPECT_EQ(ParseSpanWord(Span(s).word, true), s) << Span(s).word;
    for (int s = 1; s <= kSpanCount; ++s)
        EXPECT_EQ(ParseSpanWord(Span(s).word, false), s) << Span(s).word;
}

TEST(SpanWords, OnlyTheTableWordsAreTaken)
{
    EXPECT_EQ(ParseSpanWord("all", false), std::nullopt) << "every draw only where the command has it";
    for (const char* word : {"", "7", "0", "200 ", "020", "ALL", "1e2"})
        EXPECT_EQ(ParseSpanWord(word, true), std::nullopt) << '"' << word << '"';
}

TEST(SpanWords, ChoicesListTheWordsInTheTablesOrder)
{
    EXPECT_EQ(SpanChoices(false), "200|100|50|25|10");
    EXPECT_EQ(SpanChoices(true), "200|100|50|25|10|all");
}

TEST(SpanPieces, CoverTheRecentSlotsOnceEachAndEachSpanToTheNewest)
{
    int next = 1;
    for (int s = 1; s <= kSpanCount; ++s) {
        EXPECT_EQ(Span(s).startSlot, next) << s;
        EXPECT_EQ(kRingSize - Span(s).startSlot + 1, Span(s).length) << s;
        next = SpanPieceEnd(s) + 1;
    }
    EXPECT_EQ(next, kRingSize + 1);
}

}  // namespace
}  // namespace varneth
