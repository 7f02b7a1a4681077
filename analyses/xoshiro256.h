// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <bit>
#include <cstdint>

namespace varneth {

// splitmix64's output function: a bijection that scatters nearby inputs.
constexpr std::uint64_t SplitMixOutput(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

inline constexpr std::uint64_t kSplitMixGamma = 0x9E3779B97F4A7C15ull;

// The next word of splitmix64 from `state`, which it moves on.
constexpr std::uint64_t SplitMixNext(std::uint64_t& state)
{
    state += kSplitMixGamma;
    return SplitMixOutput(state);
}

// xoshiro256**, its state the first four words of splitmix64 from `seed`.
// Written out rather than taken from <random>, whose distributions differ
// between library implementations: the simulations and the delivered history
// must come out the same from the same seed everywhere.
class Xoshiro256StarStar {
public:
    explicit constexpr Xoshiro256StarStar(std::uint64_t seed)
    {
        for (auto& word : state_)
            word = SplitMixNext(seed);
    }

    constexpr std::uint64_t Next()
    {
        const std::uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
        const std::uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = std::rotl(state_[3], 45);
        return result;
    }

private:
    std::uint64_t state_[4]{};
};

}  // namespace varneth
