// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"

#include <cstdint>
#include <string>
#include <vector>

namespace varneth::generator {

// How a history's statistic compares with fair games of the same length:
// percentile is the share of simulated fair histories below it (ties half).
struct PlausibilityStat {
    std::string name;
    double value = 0.0;
    double percentile = 0.0;
};

// Statistics that a contrived history would give away: the spread of the
// number counts overall and over the recent spans, pair counts, repeats from
// draw to draw, odd/even and sum balance, runs of neighbours, longest gaps.
std::vector<PlausibilityStat> AssessPlausibility(const std::vector<Draw>& archive, std::uint64_t seed, int samples);

}  // namespace varneth::generator
