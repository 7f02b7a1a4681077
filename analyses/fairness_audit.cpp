// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "analyses/fairness_audit.h"

#include "analyses/chance_tails.h"
#include "analyses/fairness.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <cmath>

namespace varneth {
namespace {

constexpr std::array<std::string_view, kAuditTestCount> kTestNames{
    "numbers", "pairs", "repeats", "sums", "odd", "consecutive", "hottest", "coldest", "top_pair", "longest_absence"};

constexpr int kPairDegrees = 702;

// The z tests: (value - mean) / sqrt(variance), mean and variance per draw
// (per pair of neighbouring draws for the repeats) of a fair game.
double ZScore(double value, double count, double meanEach, double varianceEach)
{
    return count > 0 ? (value - count * meanEach) / std::sqrt(count * varianceEach) : 0.0;
}

}  // namespace

std::string_view AuditTestName(int test)
{
    return kTestNames.at(static_cast<std::size_t>(test));
}

std::optional<FairnessAudit> ComputeFairnessAudit(const std::vector<Draw>& archive, int draws, int runs,
                                                  std::uint64_t seed, const SimulationControl& control)
{
    FairnessAudit a;
    a.draws = draws;
    a.runs = runs;
    a.seed = seed;
    a.statistics = TallyDraws(archive, draws);
    const AuditStatistics& s = a.statistics;
    const std::optional<SimulationTally> simulated =
        SimulateFairHistories(draws, runs, seed, ExtremenessKeys(s), control);
    if (!simulated)
        return std::nullopt;

    const double n = draws;
    const double m = n - 1;
    const FairnessFigures fairness = ComputeFairnessFigures(archive, draws);
    const double expected = fairness.expected;
    double x1 = 0;  // sum (O_i - E)^2 / E
    for (int i = kLowestNumber; i <= kHighestNumber; ++i)
        x1 += (fairness.counts[i] - expected) * (fairness.counts[i] - expected) / expected;
    const double x2 = 741 * static_cast<double>(s.pairCountSquares) / (10 * n) - 10 * n;
    const double pairs = 222.0 / 187.0 * (x2 - 152.0 / 37.0 * x1);

    const double runsDone = simulated->runs;
    std::array<double, kAuditTestCount> statistic{
        fairness.statistic,
        pairs,
        ZScore(static_cast<double>(s.repeats), m, 25.0 / 39, 14450.0 / 28899),
        ZScore(static_cast<double>(s.sum), n, 100, 1700.0 / 3),
        ZScore(static_cast<double>(s.odd), n, 100.0 / 39, 1700.0 / 1521),
        ZScore(static_cast<double>(s.consecutive), n, 20.0 / 39, 11900.0 / 28899),
        static_cast<double>(s.hottestCount),
        static_cast<double>(s.coldestCount),
        static_cast<double>(s.topPairCount),
        static_cast<double>(s.absentDraws)};
    const std::array<double, kAuditTestCount> fairMean{38,
                                                       kPairDegrees,
                                                       0,
                                                       0,
                                                       0,
                                                       0,
                                                       static_cast<double>(simulated->hottestSum) / runsDone,
                                                       static_cast<double>(simulated->coldestSum) / runsDone,
                                                       static_cast<double>(simulated->topPairSum) / runsDone,
                                                       static_cast<double>(simulated->absenceSum) / runsDone};
    std::vector<double> pSimulated;
    for (int test = 0; test < kAuditTestCount; ++test) {
        AuditTestFigures& t = a.tests[test];
        t.name = kTestNames[test];
        t.statistic = statistic[test];
        t.expected = fairMean[test];
        t.pSimulated = static_cast<double>(1 + simulated->atLeastAsExtreme[test]) / (runsDone + 1);
        pSimulated.push_back(t.pSimulated);
    }
    a.tests[kNumbersTest].pTheory = fairness.pValue;
    a.tests[kPairsTest].pTheory = ChiSquareUpperTail(std::max(0.0, pairs), kPairDegrees);
    for (const int z : {kRepeatsTest, kSumsTest, kOddTest, kConsecutiveTest})
        a.tests[z].pTheory = NormalTwoSidedTail(statistic[z]);
    a.tests[kLongestAbsenceTest].pTheory = AbsenceTail(s.absentDraws);

    const std::vector<double> holm = HolmAdjusted(pSimulated);
    for (int test = 0; test < kAuditTestCount; ++test) {
        a.tests[test].pHolm = holm[test];
        a.tests[test].unusual = holm[test] < kAuditAlpha;
        a.unusual = a.unusual || a.tests[test].unusual;
    }
    a.verdict = a.unusual ? "unusual" : "consistent with a fair draw";

    std::vector<double> pNumbers;
    for (int i = kLowestNumber; i <= kHighestNumber; ++i) {
        NumberAuditFigures& number = a.numbers[i];
        number.count = fairness.counts[i];
        number.z = fairness.z[i];
        number.p = BinomialTwoSided(number.count, draws, 5.0 / 39);
        pNumbers.push_back(number.p);
    }
    const std::vector<double> numbersHolm = HolmAdjusted(pNumbers);
    for (int i = kLowestNumber; i <= kHighestNumber; ++i)
        a.numbers[i].pHolm = numbersHolm[static_cast<std::size_t>(i - kLowestNumber)];

    const boost::math::chi_squared_distribution<double> chiSquare(fairness.degreesOfFreedom);
    a.numbersLowerTail = boost::math::cdf(chiSquare, fairness.statistic);
    return a;
}

}  // namespace varneth
