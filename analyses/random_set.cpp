// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/random_set.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace varneth {

int RandomSource::Below(int n)
{
    Advance();
    return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint64_t>(n)) >> 32);
}

std::uint32_t SeedFromTimeOfDay(int hour, int minute, int second, int hundredths)
{
    const auto low = static_cast<std::uint32_t>(hour * 256 + minute) & 0xFFFFu;
    const auto high = static_cast<std::uint32_t>(second * 256 + hundredths) & 0xFFFFu;
    return (high << 16) | low;
}

std::uint32_t SeedFromClock()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t wallClock = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wallClock, &local);
    const auto sinceSecond = now.time_since_epoch() % seconds(1);
    const int hundredths = static_cast<int>(duration_cast<milliseconds>(sinceSecond).count() / 10);
    return SeedFromTimeOfDay(local.tm_hour, local.tm_min, local.tm_sec, hundredths);
}

RandomSet DrawRandomSet(RandomSource& source)
{
    RandomSet set{};
    for (int i = 0; i < 5; ++i) {
        bool taken = true;
        while (taken) {
            set[i] = static_cast<std::uint8_t>(source.Below(39) + 1);
            taken = false;
            for (int j = 0; j < i; ++j)
                taken = taken || set[j] == set[i];
        }
    }
    return set;
}

RandomSet MakeRandomSetFromSeed(std::uint32_t seed)
{
    RandomSource source(seed);
    return DrawRandomSet(source);
}

RandomSet MakeRandomSet()
{
    return MakeRandomSetFromSeed(SeedFromClock());
}

FigureTable RandomSetTable(std::string title, const RandomSet& set)
{
    RandomSet sorted = set;
    std::ranges::sort(sorted);
    FigureTable table{std::move(title), {"n1", "n2", "n3", "n4", "n5"}, {{}}};
    for (const int n : sorted)
        table.rows.front().push_back(std::to_string(n));
    return table;
}

}  // namespace varneth
