// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/xoshiro256.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace varneth::generator {

// The analyses' xoshiro256** with the draws the generator needs: the
// delivered history must come out byte for byte the same from the same seed
// everywhere.
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed);

    std::uint64_t Next();
    // Uniform in 0..n-1 (n > 0), without modulo bias.
    int Below(int n);
    // Uniform in [0, 1).
    double Unit();

    template <typename T>
    void Shuffle(std::vector<T>& items)
    {
        for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
            std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(Below(i + 1))]);
    }

private:
    Xoshiro256StarStar engine_;
};

}  // namespace varneth::generator
