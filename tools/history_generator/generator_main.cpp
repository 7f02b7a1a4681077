// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// varneth-history-generator: synthesizes the delivered 1077-draw history from
// a fixed seed and writes it as a history file. The numbers are drawn as a
// fair game would draw them, with the telling rows kept and only as much
// steering as the analyses' required figures need. Every figure is then checked
// with the analyses' own functions on the file as it will be read back; if
// one is not met, nothing is written and the exit code is 1.
#include "history/history_file.h"
#include "tools/history_generator/delivered_figures.h"
#include "tools/history_generator/history_search.h"
#include "tools/history_generator/number_one_plan.h"
#include "tools/history_generator/overdue_plan.h"
#include "tools/history_generator/plausibility.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace varneth;
using namespace varneth::generator;

// Every seed tried meets every figure; this one, of seeds 1 to 24, gave the
// history whose plausibility statistics all sit well inside the range of fair
// games (none below the 30th or above the 90th percentile).
constexpr std::uint64_t kDefaultSeed = 18;
constexpr int kAttempts = 20;
constexpr int kFairSamples = 2000;

void PrintUsage(std::FILE* to)
{
    std::fputs(
        "usage: varneth-history-generator [--seed N] [--no-stats] OUTPUT.csv\n"
        "  Writes the delivered history to OUTPUT.csv (default seed 18) after checking\n"
        "  every required figure with the analyses; exits 1 naming any figure not met.\n",
        to);
}

std::optional<std::vector<Draw>> Generate(SeededRandom& random)
{
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        const auto one = PlanNumberOne(random);
        if (!one) {
            std::fputs("varneth-history-generator: no placement of number 1 meets its figures\n", stderr);
            return std::nullopt;
        }
        const auto overdue = PlanOverdueNumbers(random, one->drawnSlots);
        if (!overdue) {
            std::fputs("varneth-history-generator: no counts of numbers 4, 2 and 33 meet the overdue figures\n",
                       stderr);
            return std::nullopt;
        }
        // Number 7 over the past 10: drawn twice at positions summing to 6.
        const std::vector<int> seven = random.Below(2) == 0 ? std::vector<int>{191, 195} : std::vector<int>{192, 194};
        const DrawLocks locks = BuildLocks(one->drawnSlots, overdue->drawnSlots, seven);
        if (const std::string conflict = locks.Conflict(); !conflict.empty()) {
            std::fprintf(stderr, "varneth-history-generator: attempt %d: %s\n", attempt, conflict.c_str());
            continue;
        }
        SearchReport report;
        if (const auto masks = SearchHistory(random, locks, &report)) {
            std::printf(
                "attempt %d: repair took %ld moves, %ld moves in all\n", attempt, report.repairMoves, report.moves);
            return ToDraws(*masks);
        }
        std::fprintf(stderr,
                     "varneth-history-generator: attempt %d: repair stalled after %ld moves\n",
                     attempt,
                     report.repairMoves);
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[])
{
    std::uint64_t seed = kDefaultSeed;
    bool stats = true;
    std::string output;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            seed = std::strtoull(argv[++i], &end, 10);
            if (!end || *end != '\0') {
                std::fprintf(stderr, "varneth-history-generator: the seed \"%s\" is not a number\n", argv[i]);
                return 2;
            }
        } else if (arg == "--no-stats") {
            stats = false;
        } else if (arg == "--help") {
            PrintUsage(stdout);
            return 0;
        } else if (!arg.empty() && arg[0] != '-' && output.empty()) {
            output = arg;
        } else {
            PrintUsage(stderr);
            return 2;
        }
    }
    if (output.empty()) {
        PrintUsage(stderr);
        return 2;
    }

    std::printf("seed %llu\n", static_cast<unsigned long long>(seed));
    SeededRandom random(seed);
    const auto draws = Generate(random);
    if (!draws) {
        std::fputs("varneth-history-generator: no history found; nothing written\n", stderr);
        return 1;
    }

    // Check the history as the program will read it back from the file.
    const QByteArray contents = SerializeHistory(*draws);
    const HistoryLoad reread = ParseHistory(contents, QString::fromStdString(output));
    if (!reread.store) {
        std::fprintf(stderr,
                     "varneth-history-generator: the history does not read back: %s\n",
                     reread.error.toLocal8Bit().constData());
        return 1;
    }
    int failed = 0;
    const auto checks = CheckDeliveredFigures(reread.store->DrawArchive());
    for (const auto& check : checks) {
        if (!check.Holds()) {
            ++failed;
            std::fprintf(stderr,
                         "figure not met: %s: %s: expected \"%s\", got \"%s\"\n",
                         std::string(GroupName(check.group)).c_str(),
                         check.name.c_str(),
                         check.expected.c_str(),
                         check.actual.c_str());
        }
    }
    if (failed > 0) {
        std::fprintf(
            stderr, "varneth-history-generator: %d of %zu figures not met; nothing written\n", failed, checks.size());
        return 1;
    }
    std::printf("all %zu figures hold\n", checks.size());

    QString error;
    if (!SaveHistoryFile(QString::fromStdString(output), reread.store->DrawArchive(), &error)) {
        std::fprintf(stderr, "varneth-history-generator: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    std::printf("wrote %s\n", output.c_str());

    if (stats) {
        std::printf("plausibility against %d fair histories of %d draws (percentile: share of them below):\n",
                    kFairSamples,
                    kDeliveredDrawCount);
        for (const auto& s : AssessPlausibility(reread.store->DrawArchive(), seed + 1, kFairSamples))
            std::printf("  %-56s %10.4f  %5.1f%%\n", s.name.c_str(), s.value, s.percentile);
    }
    return 0;
}
