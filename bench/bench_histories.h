// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The histories the benchmarks run on: the delivered one and a valid history
// of 32767 draws, the most a 16-bit DrawIndex allows.
#include "history/history_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace varneth::bench {

inline const DrawStore& DeliveredHistory()
{
    static const DrawStore store = [] {
        HistoryLoad loaded = LoadHistoryFile(QStringLiteral(VARNETH_SOURCE_DIR "/data/history.csv"));
        if (!loaded.store) {
            std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
            std::exit(1);
        }
        return std::move(*loaded.store);
    }();
    return store;
}

// Valid random draws from a fixed linear congruential sequence.
inline const DrawStore& FullHistory()
{
    static const DrawStore store = [] {
        std::vector<Draw> archive;
        std::uint32_t seed = 12345;
        while (static_cast<int>(archive.size()) < kMaxDrawCount) {
            std::array<bool, kHighestNumber + 1> taken{};
            Draw d;
            for (auto& place : d.numbers) {
                int n = 0;
                do {
                    seed = seed * 134775813u + 1u;
                    n = static_cast<int>((static_cast<std::uint64_t>(seed) * kHighestNumber) >> 32) + 1;
                } while (taken[n]);
                taken[n] = true;
                place = static_cast<std::uint8_t>(n);
            }
            std::sort(d.numbers.begin(), d.numbers.end());
            archive.push_back(d);
        }
        return DrawStore::FromArchive(std::move(archive));
    }();
    return store;
}

// Argument 0: the delivered history; 1: the full one.
inline const DrawStore& History(const benchmark::State& state)
{
    return state.range(0) == 0 ? DeliveredHistory() : FullHistory();
}

inline void Label(benchmark::State& state)
{
    state.SetLabel(std::to_string(History(state).DrawCount()) + " draws");
}

}  // namespace varneth::bench
