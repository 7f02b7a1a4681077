// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/history_generator/plausibility.h"

#include "tools/history_generator/seeded_random.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varneth::generator {
namespace {

// Measures a history with ten statistics and ranks each against the same statistic on simulated
// fair histories of equal length. AssessPlausibility computes the archive's values once, then
// draws the fair histories one after another from a single seeded generator and counts how many
// fall below. Because the ranking comes from simulation, no statistic needs a known theoretical
// distribution. Draws must hold their numbers in ascending order, and the archive at least 200
// draws.
constexpr int kNumbers = kHighestNumber;

// Covers the draws from `first` to the end, which must not be empty; over 200 draws each number is
// expected 1000/39, about 25.6 times. Numbers within a draw are distinct, so a fair game averages
// 39 * (1 - 5/39) = 34 here, not the 38 of the textbook distribution.
double CountChiSquare(const std::vector<Draw>& draws, std::size_t first)
{
    std::array<int, 40> counts{};
    for (std::size_t i = first; i < draws.size(); ++i) {
        for (auto n : draws[i].numbers)
            ++counts[n];
    }
    const double expected = 5.0 * static_cast<double>(draws.size() - first) / kNumbers;
    double chi = 0.0;
    for (int n = 1; n <= kNumbers; ++n)
        chi += (counts[static_cast<std::size_t>(n)] - expected) * (counts[static_cast<std::size_t>(n)] - expected) /
               expected;
    return chi;
}

// Relies on ascending numbers: each pair is stored under [smaller][larger], and only that half of
// the table is read. A draw adds 10 pairs, spread over 741 possible ones.
double PairChiSquare(const std::vector<Draw>& draws)
{
    std::array<std::array<int, 40>, 40> pairs{};
    for (const auto& d : draws) {
        for (int a = 0; a < 5; ++a) {
            for (int b = a + 1; b < 5; ++b)
                ++pairs[d.numbers[static_cast<std::size_t>(a)]][d.numbers[static_cast<std::size_t>(b)]];
        }
    }
    const double expected = 10.0 * static_cast<double>(draws.size()) / (kNumbers * (kNumbers - 1) / 2);
    double chi = 0.0;
    for (int a = 1; a <= kNumbers; ++a) {
        for (int b = a + 1; b <= kNumbers; ++b) {
            const double c = pairs[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
            chi += (c - expected) * (c - expected) / expected;
        }
    }
    return chi;
}

// A draw counts once however many numbers it repeats. The first has no predecessor, hence the
// division by size - 1, which needs at least two draws.
double RepeatShare(const std::vector<Draw>& draws)
{
    int repeats = 0;
    for (std::size_t i = 1; i < draws.size(); ++i) {
        for (auto n : draws[i].numbers) {
            if (draws[i - 1].Contains(n)) {
                ++repeats;
                break;
            }
        }
    }
    return static_cast<double>(repeats) / static_cast<double>(draws.size() - 1);
}

double MeanOdd(const std::vector<Draw>& draws)
{
    int odd = 0;
    for (const auto& d : draws) {
        for (auto n : d.numbers)
            odd += n % 2;
    }
    return static_cast<double>(odd) / static_cast<double>(draws.size());
}

double MeanSum(const std::vector<Draw>& draws)
{
    double total = 0.0;
    for (const auto& d : draws) {
        for (auto n : d.numbers)
            total += n;
    }
    return total / static_cast<double>(draws.size());
}

double SumDeviation(const std::vector<Draw>& draws)
{
    const double mean = MeanSum(draws);
    double squares = 0.0;
    for (const auto& d : draws) {
        double sum = 0.0;
        for (auto n : d.numbers)
            sum += n;
        squares += (sum - mean) * (sum - mean);
    }
    return std::sqrt(squares / static_cast<double>(draws.size()));
}

// Comparing adjacent places is enough because the numbers ascend; a run such as 4, 5, 6 still
// counts its draw once.
double NeighbourShare(const std::vector<Draw>& draws)
{
    int with = 0;
    for (const auto& d : draws) {
        for (int p = 1; p < 5; ++p) {
            if (d.numbers[static_cast<std::size_t>(p)] == d.numbers[static_cast<std::size_t>(p) - 1] + 1) {
                ++with;
                break;
            }
        }
    }
    return static_cast<double>(with) / static_cast<double>(draws.size());
}

// Updating the maximum at each draw also includes the stretch before a number's first drawing and
// the one still open at the end.
double LongestGap(const std::vector<Draw>& draws)
{
    int longest = 0;
    for (int n = 1; n <= kNumbers; ++n) {
        int since = 0;
        for (const auto& d : draws) {
            since = d.Contains(n) ? 0 : since + 1;
            longest = std::max(longest, since);
        }
    }
    return longest;
}

struct Statistic {
    const char* name;
    double (*compute)(const std::vector<Draw>&);
};

// The order matters: AssessPlausibility pairs entry k here with entry k of its results. The
// past-200 entry subtracts from an unsigned size, which would wrap on a shorter history.
const std::array<Statistic, 10> kStatistics{{
    {"chi-square of the counts, all draws (38 df)", [](const std::vector<Draw>& d) { return CountChiSquare(d, 0); }},
    {"chi-square of the counts, past 200 (38 df)",
     [](const std::vector<Draw>& d) { return CountChiSquare(d, d.size() - 200); }},
    {"chi-square of the counts, past 100 (38 df)",
     [](const std::vector<Draw>& d) { return CountChiSquare(d, d.size() - 100); }},
    {"chi-square of the pair counts (740 df)", PairChiSquare},
    {"share of draws repeating a number of the draw before", RepeatShare},
    {"odd numbers per draw", MeanOdd},
    {"mean sum of a draw", MeanSum},
    {"standard deviation of the sum", SumDeviation},
    {"share of draws with two neighbouring numbers", NeighbourShare},
    {"longest gap of any number", LongestGap},
}};

std::vector<Draw> FairHistory(SeededRandom& random, std::size_t length)
{
    std::vector<Draw> draws(length);
    for (auto& d : draws) {
        std::array<bool, 40> taken{};
        // A number already taken is drawn again without advancing k, which leaves every set of
        // five equally likely. Reading the flags upwards afterwards yields the ascending order the
        // statistics need.
        for (int k = 0; k < 5;) {
            const int n = random.Below(kNumbers) + 1;
            if (taken[static_cast<std::size_t>(n)])
                continue;
            taken[static_cast<std::size_t>(n)] = true;
            ++k;
        }
        int place = 0;
        for (int n = 1; n <= kNumbers; ++n) {
            if (taken[static_cast<std::size_t>(n)])
                d.numbers[static_cast<std::size_t>(place++)] = static_cast<std::uint8_t>(n);
        }
    }
    return draws;
}

}  // namespace

std::vector<PlausibilityStat> AssessPlausibility(const std::vector<Draw>& archive, std::uint64_t seed, int samples)
{
    std::vector<PlausibilityStat> stats;
    for (const auto& s : kStatistics)
        stats.push_back({s.name, s.compute(archive), 0.0});
    SeededRandom random(seed);
    for (int sample = 0; sample < samples; ++sample) {
        const auto fair = FairHistory(random, archive.size());
        for (std::size_t k = 0; k < kStatistics.size(); ++k) {
            const double v = kStatistics[k].compute(fair);
            // Holds a running count until the final scaling, which needs `samples` above 0. For a
            // value of 34 and samples 30, 34, 40 and 50 it reaches 1.5, so the percentile is 37.5.
            stats[k].percentile += v < stats[k].value ? 1.0 : (v == stats[k].value ? 0.5 : 0.0);
        }
    }
    for (auto& s : stats)
        s.percentile = 100.0 * s.percentile / samples;
    return stats;
}

}  // namespace varneth::generator
