// Every analysis's figures on the delivered history and on a full history of
// 32767 draws, the most a 16-bit DrawIndex allows.
#include "analyses/conjunction_analysis.h"
#include "analyses/frequency_analysis.h"
#include "analyses/frequency_chart.h"
#include "analyses/overdue_analysis.h"
#include "analyses/regression_analysis.h"
#include "analyses/skipping_analysis.h"
#include "analyses/trend_analysis.h"
#include "history/history_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace varneth {
namespace {

const DrawStore& DeliveredHistory()
{
    static const DrawStore store = [] {
        HistoryLoad loaded = LoadHistoryFile(QStringLiteral(VARNETH_SOURCE_DIR "/data/history.csv"));
        if (!loaded.store) {
            std::fprintf(stderr, "%s\n", qPrintable(loaded.error));
            std::exit(1);
        }
        return std::move(*loaded.store);
    }();
    return store;
}

// Valid random draws from a fixed linear congruential sequence.
const DrawStore& FullHistory()
{
    static const DrawStore store = [] {
        std::vector<Draw> archive;
        std::uint32_t seed = 12345;
        while (static_cast<int>(archive.size()) < kMaxDrawCount) {
            std::array<bool, kHighestNumber + 1> taken{};
            Draw d;
            for (auto& place : d.numbers) {
                int n = 0;
                do {
                    seed = seed * 134775813u + 1u;
                    n = static_cast<int>((static_cast<std::uint64_t>(seed) * kHighestNumber) >> 32) + 1;
                } while (taken[n]);
                taken[n] = true;
                place = static_cast<std::uint8_t>(n);
            }
            std::sort(d.numbers.begin(), d.numbers.end());
            archive.push_back(d);
        }
        return DrawStore::FromArchive(std::move(archive));
    }();
    return store;
}

const DrawStore& History(const benchmark::State& state)
{
    return state.range(0) == 0 ? DeliveredHistory() : FullHistory();
}

void Label(benchmark::State& state) { state.SetLabel(std::to_string(History(state).DrawCount()) + " draws"); }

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
BENCHMARK(BM_FrequencyChart)->Arg(0)->Arg(1);
BENCHMARK(BM_Trend)->Arg(0)->Arg(1);

}  // namespace
}  // namespace varneth

BENCHMARK_MAIN();
