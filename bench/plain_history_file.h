// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The baselines of the history file's benchmarks: a plain single-pass parser
// making the same checks as ParseHistory (header, seven fields, index in
// sequence, the draw's date, five distinct numbers from 1 to 39, 200 to 32767
// draws) but saying nothing about a fault, and a plain writer of the same
// text. The measured code should come within 2x of them.
#include "history/draw_calendar.h"
#include "history/history_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace varneth::bench {

inline std::optional<std::vector<Draw>> PlainParse(std::string_view text)
{
    constexpr std::string_view header = "index,date,n1,n2,n3,n4,n5\n";
    if (text.substr(0, header.size()) != header)
        return std::nullopt;
    const char* p = text.data() + header.size();
    const char* const end = text.data() + text.size();
    std::vector<Draw> archive;
    archive.reserve(text.size() / 26);
    const auto number = [&](char stop, int& value) {
        const auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc() || next == end || *next != stop)
            return false;
        p = next + 1;
        return true;
    };
    // Each draw's date stepped on from the one before, as the reader does.
    DrawDate expected = DrawDateOf(0);
    while (p < end) {
        if (archive.size() == kMaxDrawCount)
            return std::nullopt;
        int index = 0;
        if (!number(',', index) || index != static_cast<int>(archive.size()))
            return std::nullopt;
        if (index > 0)
            expected = DrawDateAfter(expected, static_cast<DrawIndex>(index));
        char date[kIsoDateLength];
        WriteIsoDate(expected, date);
        if (end - p < kIsoDateLength + 1 || std::memcmp(p, date, kIsoDateLength) != 0 || p[kIsoDateLength] != ',')
            return std::nullopt;
        p += kIsoDateLength + 1;
        Draw draw;
        unsigned long long seen = 0;
        for (int place = 0; place < 5; ++place) {
            int n = 0;
            if (!number(place < 4 ? ',' : '\n', n) || n < kLowestNumber || n > kHighestNumber || (seen >> n & 1))
                return std::nullopt;
            seen |= 1ull << n;
            draw.numbers[place] = static_cast<std::uint8_t>(n);
        }
        std::sort(draw.numbers.begin(), draw.numbers.end());
        archive.push_back(draw);
    }
    if (archive.size() < kRingSize)
        return std::nullopt;
    return archive;
}

// The baseline of the import's reading: a results file "date,n1,..,n5" read
// in one pass with from_chars, each date looked up in a hash map of every
// draw date made beforehand, the same checks as ReadResults (a real draw
// date, five distinct numbers from 1 to 39, a draw given twice alike) and no
// messages.
struct PlainResultRow {
    int index;
    Draw draw;
};

class PlainResultsReader {
public:
    PlainResultsReader()
    {
        DrawDate date = DrawDateOf(0);
        for (int i = 0; i < kMaxDrawCount; ++i) {
            if (i > 0)
                date = DrawDateAfter(date, static_cast<DrawIndex>(i));
            drawOfDate_.emplace(date.year * 10000 + date.month * 100 + date.day, i);
        }
    }

    std::optional<std::vector<PlainResultRow>> Parse(std::string_view text) const
    {
        constexpr std::string_view header = "date,n1,n2,n3,n4,n5\n";
        if (text.substr(0, header.size()) != header)
            return std::nullopt;
        const char* p = text.data() + header.size();
        const char* const end = text.data() + text.size();
        const auto number = [&](char stop, int& value) {
            const auto [next, error] = std::from_chars(p, end, value);
            if (error != std::errc() || next == end || *next != stop)
                return false;
            p = next + 1;
            return true;
        };
        std::vector<PlainResultRow> rows;
        std::vector<int> rowOfDraw(kMaxDrawCount, -1);
        while (p < end) {
            int year = 0;
            int month = 0;
            int day = 0;
            if (!number('-', year) || !number('-', month) || !number(',', day))
                return std::nullopt;
            const auto found = drawOfDate_.find(year * 10000 + month * 100 + day);
            if (found == drawOfDate_.end())
                return std::nullopt;
            PlainResultRow row{found->second, {}};
            unsigned long long seen = 0;
            for (int place = 0; place < 5; ++place) {
                int n = 0;
                if (!number(place < 4 ? ',' : '\n', n) || n < kLowestNumber || n > kHighestNumber || (seen >> n & 1))
                    return std::nullopt;
                seen |= 1ull << n;
                row.draw.numbers[place] = static_cast<std::uint8_t>(n);
            }
            std::sort(row.draw.numbers.begin(), row.draw.numbers.end());
            int& kept = rowOfDraw[static_cast<std::size_t>(row.index)];
            if (kept >= 0) {
                if (rows[static_cast<std::size_t>(kept)].draw != row.draw)
                    return std::nullopt;
                continue;
            }
            kept = static_cast<int>(rows.size());
            rows.push_back(row);
        }
        return rows;
    }

private:
    std::unordered_map<int, int> drawOfDate_;
};

inline std::string PlainSerialize(const std::vector<Draw>& archive)
{
    std::string out = "index,date,n1,n2,n3,n4,n5\n";
    out.resize(out.size() + archive.size() * 32);
    char* p = out.data() + 26;
    DrawDate date = DrawDateOf(0);
    for (std::size_t i = 0; i < archive.size(); ++i) {
        if (i > 0)
            date = DrawDateAfter(date, static_cast<DrawIndex>(i));
        p = std::to_chars(p, p + 5, i).ptr;
        *p++ = ',';
        WriteIsoDate(date, p);
        p += kIsoDateLength;
        for (const std::uint8_t n : archive[i].numbers) {
            *p++ = ',';
            p = std::to_chars(p, p + 2, n).ptr;
        }
        *p++ = '\n';
    }
    out.resize(static_cast<std::size_t>(p - out.data()));
    return out;
}

}  // namespace varneth::bench
