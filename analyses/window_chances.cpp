// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/window_chances.h"

#include "analyses/chance_tails.h"

#include <limits>

namespace varneth {

PairChance ComputePairChance(const std::vector<Draw>& archive, int tested, int draws, int runs, std::uint64_t seed)
{
    PairChance c;
    c.tested = tested;
    c.draws = draws;
    c.runs = runs;
    c.seed = seed;
    StatisticsTally tally;
    for (std::size_t i = archive.size() - static_cast<std::size_t>(draws); i < archive.size(); ++i)
        tally.Add(MaskOf(archive[i]));
    c.count = -1;
    for (int other = kLowestNumber; other <= kHighestNumber; ++other) {
        if (other == tested)
            continue;
        const int count = other < tested ? tally.PairCount(other, tested) : tally.PairCount(tested, other);
        if (count > c.count) {
            c.count = count;
            c.partner = other;
        }
    }
    c.expected = draws * 20.0 / 1482;
    c.onePair = BinomialUpperTail(c.count, draws, 10.0 / 741);
    // Only the largest pair count of each fair history matters here.
    AuditKeys threshold{};
    threshold.fill(std::numeric_limits<std::int64_t>::max());
    threshold[kTopPairTest] = c.count;
    if (const std::optional<SimulationTally> simulated = SimulateFairHistories(draws, runs, seed, threshold)) {
        c.somePair =
            static_cast<double>(1 + simulated->atLeastAsExtreme[kTopPairTest]) / (static_cast<double>(runs) + 1);
    }
    return c;
}

AbsenceChance ComputeAbsenceChance(const std::vector<Draw>& archive)
{
    const int draws = static_cast<int>(archive.size());
    const AuditStatistics s = TallyDraws(archive, draws);
    return {.number = s.absentNumber, .absent = s.absentDraws, .draws = draws, .p = AbsenceTail(s.absentDraws)};
}

}  // namespace varneth
