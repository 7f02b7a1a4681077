// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/span_tables.h"

namespace varneth {

std::string SpanChoices(bool withAll)
{
    std::string choices;
    for (int s = 1; s <= (withAll ? kAllDrawsSpan : kSpanCount); ++s)
        choices.append(s > 1 ? "|" : "").append(Span(s).word);
    return choices;
}

std::optional<int> ParseSpanWord(std::string_view word, bool withAll)
{
    for (int s = 1; s <= (withAll ? kAllDrawsSpan : kSpanCount); ++s) {
        if (word == Span(s).word)
            return s;
    }
    return std::nullopt;
}

}  // namespace varneth
