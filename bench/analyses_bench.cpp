// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every analysis's figures on the delivered history and on a full history of
// 32767 draws, the most a 16-bit DrawIndex allows.
#include "analyses/conjunction_analysis.h"
#include "analyses/frequency_analysis.h"
#include "analyses/frequency_chart.h"
#include "analyses/overdue_analysis.h"
#include "analyses/regression_analysis.h"
#include "analyses/skipping_analysis.h"
#include "analyses/trend_analysis.h"
#include "bench/bench_histories.h"

#include <benchmark/benchmark.h>

namespace varneth {
namespace {

using bench::History;
using bench::Label;

void BM_Frequency(benchmark::State& state)
{
    const DrawStore& store = History(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeFrequencyFigures(store.RecentDraws(), 1));
    Label(state);
}

void BM_Regression(benchmark::State& state)
{
    const DrawStore& store = History(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeRegressionFigures(store.RecentDraws(), 1));
    Label(state);
}

void BM_Conjunction(benchmark::State& state)
{
    const DrawStore& store = History(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeConjunctionFigures(store.RecentDraws(), 1, 1));
    Label(state);
}

void BM_Overdue(benchmark::State& state)
{
    const DrawStore& store = History(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeOverdueFigures(store.RecentDraws()));
    Label(state);
}

// Every draw since the first: the whole archive.
void BM_SkippingAllDraws(benchmark::State& state)
{
    const DrawStore& store = History(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeSkippingFigures(store.DrawArchive(), 1, kAllDrawsSpan));
    Label(state);
}

// The past 200 draws: the span and the 99 draws before it are read.
void BM_SkippingPast200(benchmark::State& state)
{
    const DrawStore& store = History(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeSkippingFigures(store.DrawArchive(), 1, 1));
    Label(state);
}

// Baseline: the same tally scanning the archive from draw 0.
void BM_SkippingPast200_FullScanBaseline(benchmark::State& state)
{
    const std::vector<Draw>& archive = History(state).DrawArchive();
    for (auto _ : state) {
        std::array<int, kGapCells> cells{};
        const int last = static_cast<int>(archive.size()) - 1;
        int prev = 0;
        for (int i = 0; i <= last; ++i) {
            if (!archive[i].Contains(1))
                continue;
            if (i > last - 200)
                ++cells[std::min(i - prev, 99)];
            prev = i + 1;
        }
        if (prev <= last)
            ++cells[std::min(last + 1 - prev, 99)];
        benchmark::DoNotOptimize(cells);
    }
    Label(state);
}

// Through the newest draw: the whole archive.
void BM_FrequencyChart(benchmark::State& state)
{
    const DrawStore& store = History(state);
    const auto newest = static_cast<DrawIndex>(store.DrawCount() - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeFrequencyChartFigures(store.DrawArchive(), newest));
    Label(state);
}

// A full graph of 600 draws.
void BM_Trend(benchmark::State& state)
{
    const DrawStore& store = History(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeTrendFigures(store.DrawArchive(), 0, 1));
    Label(state);
}

BENCHMARK(BM_Frequency)->Arg(0)->Arg(1);
BENCHMARK(BM_Regression)->Arg(0)->Arg(1);
BENCHMARK(BM_Conjunction)->Arg(0)->Arg(1);
BENCHMARK(BM_Overdue)->Arg(0)->Arg(1);
BENCHMARK(BM_SkippingAllDraws)->Arg(0)->Arg(1);
BENCHMARK(BM_SkippingPast200)->Arg(0)->Arg(1);
BENCHMARK(BM_SkippingPast200_FullScanBaseline)->Arg(0)->Arg(1);
BENCHMARK(BM_FrequencyChart)->Arg(0)->Arg(1);
BENCHMARK(BM_Trend)->Arg(0)->Arg(1);

}  // namespace
}  // namespace varneth

BENCHMARK_MAIN();
