// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/history_generator/seeded_random.h"

namespace varneth::generator {

// Turns the engine's 64-bit output into bounded integers and fractions using only fixed
// arithmetic, so a seed repeats its sequence.
SeededRandom::SeededRandom(std::uint64_t seed) : engine_(seed) {}

std::uint64_t SeededRandom::Next()
{
    return engine_.Next();
}

int SeededRandom::Below(int n)
{
    const auto range = static_cast<std::uint64_t>(n);
    // A multiple of range, so each remainder is equally likely below it; for 3 only 2^64 - 1 is
    // redrawn.
    const std::uint64_t limit = ~std::uint64_t{0} - (~std::uint64_t{0} % range);
    std::uint64_t x = Next();
    while (x >= limit)
        x = Next();
    return static_cast<int>(x % range);
}

double SeededRandom::Unit()
{
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

}  // namespace varneth::generator
