// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include "analyses/figure_table.h"

namespace varneth {

// Five distinct numbers 1..39, in the order drawn until the random numbers
// window sorts them.
using RandomSet = std::array<std::uint8_t, 5>;

// The program's own 32-bit linear congruential source.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed) : seed_(seed) {}

    // seed := seed * 134775813 + 1 (mod 2^32).
    void Advance() { seed_ = seed_ * 134775813u + 1u; }
    // Advances, then takes the upper bits of seed * n / 2^32: 0..n-1.
    int Below(int n);
    std::uint32_t Seed() const { return seed_; }

private:
    std::uint32_t seed_;
};

// The seed the clock gives: low 16 bits hour * 256 + minute, high 16 bits
// second * 256 + hundredths.
std::uint32_t SeedFromTimeOfDay(int hour, int minute, int second, int hundredths);
// The seed from the local time of day now.
std::uint32_t SeedFromClock();

// Draws five numbers 1..39 from `source`; a number already taken is drawn
// again for the same position.
RandomSet DrawRandomSet(RandomSource& source);
// The set a source seeded with `seed` draws first.
RandomSet MakeRandomSetFromSeed(std::uint32_t seed);
// A new set seeded from the clock.
RandomSet MakeRandomSet();

// n1 .. n5 of the random set in ascending order.
FigureTable RandomSetTable(std::string title, const RandomSet& set);

}  // namespace varneth
