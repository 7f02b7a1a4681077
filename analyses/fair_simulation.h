// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/audit_statistics.h"
#include "analyses/xoshiro256.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>

namespace varneth {

// Fair histories, simulated: each draw five distinct numbers, every set of
// five equally likely, the draws independent. Run r of a seed always draws
// the same history, whatever thread draws it, so a tally never depends on
// how the runs were shared out.

// The random numbers of one simulated history: xoshiro256** started from the
// seed and the run's index, mixed by splitmix64.
class FairDrawSource {
public:
    FairDrawSource(std::uint64_t seed, std::uint64_t run);
    std::uint64_t Next();
    // Five distinct numbers 1..39, every set equally likely.
    DrawMask NextDraw();

private:
    std::uint32_t Next32();
    int Below39();

    Xoshiro256StarStar engine_;
    std::uint64_t spare_ = 0;
    bool hasSpare_ = false;
};

struct SimulationControl {
    // Set from any thread: the simulation stops soon after and returns nothing.
    const std::atomic<bool>* cancel = nullptr;
    // Called on the calling thread about ten times a second with the runs done.
    std::function<void(int runsDone, int runs)> progress;
    // Worker threads; 0 for one per core.
    int threads = 0;
};

struct SimulationTally {
    int runs = 0;
    // Per test, the simulated histories at least as extreme as `observed`.
    std::array<std::int64_t, kAuditTestCount> atLeastAsExtreme{};
    // Over the runs: the largest count, the smallest count, the largest pair
    // count and the longest absence, added up.
    std::int64_t hottestSum = 0;
    std::int64_t coldestSum = 0;
    std::int64_t topPairSum = 0;
    std::int64_t absenceSum = 0;
};

// Simulates `runs` fair histories of `draws` draws each from `seed` and
// counts, per test, those whose key is at least the observed one. Nothing
// when cancelled.
std::optional<SimulationTally> SimulateFairHistories(int draws, int runs, std::uint64_t seed, const AuditKeys& observed,
                                                     const SimulationControl& control = {});

}  // namespace varneth
