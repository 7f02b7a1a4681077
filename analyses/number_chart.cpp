// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/number_chart.h"

namespace varneth {

NumberCounts CountRecentNumbers(const RecentDrawTable& recent, int firstSlot, int lastSlot)
{
    NumberCounts counts{};
    for (int k = firstSlot; k <= lastSlot; ++k) {
        for (auto n : recent[k].numbers)
            counts[n] += 1;
    }
    counts[0] = 0;  // an empty slot would count its zeros there
    return counts;
}

FigureTable NumberCountTable(std::string title, const NumberCounts& counts)
{
    FigureTable table{std::move(title), {"number", "count"}, {}};
    for (int n = kLowestNumber; n <= kHighestNumber; ++n)
        table.rows.push_back({std::to_string(n), std::to_string(counts[n])});
    return table;
}

}  // namespace varneth
