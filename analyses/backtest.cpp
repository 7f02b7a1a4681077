// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/backtest.h"

#include "analyses/ticket_check.h"

#include <cmath>

namespace varneth {
namespace {

// A pick's hits against a fair draw: hypergeometric, mean 5 x 5/39 and
// variance 5 x 5/39 x 34/39 x 34/38.
constexpr double kMeanHits = 25.0 / 39.0;
constexpr double kHitsVariance = 14450.0 / 28899.0;

}  // namespace

BacktestFigures RunBacktest(const std::vector<Draw>& archive, const PickingSettings& settings, int from, int to)
{
    BacktestFigures f;
    f.settings = settings;
    f.from = from;
    f.to = to;
    f.draws = to - from + 1;
    const std::vector<Draw> picks = PickForEachDraw(archive, settings, from, to);
    for (int t = from; t <= to; ++t) {
        const int hits = SharedNumbers(picks[static_cast<std::size_t>(t - from)], archive[static_cast<std::size_t>(t)]);
        ++f.hits[static_cast<std::size_t>(hits)];
        f.totalHits += hits;
    }
    for (int k = 0; k <= 5; ++k)
        f.expected[static_cast<std::size_t>(k)] = f.draws * TicketHitChance(k);
    f.expectedTotal = f.draws * kMeanHits;
    f.sd = std::sqrt(f.draws * kHitsVariance);
    f.z = (f.totalHits - f.expectedTotal) / f.sd;
    f.p = std::erfc(std::abs(f.z) / std::sqrt(2.0));
    f.differs = f.p < kDiffersBelow;
    f.verdict = f.differs ? "differs from chance" : "no better than chance";
    return f;
}

}  // namespace varneth
