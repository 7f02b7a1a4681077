// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading and writing the history file, beside plain single-pass baselines,
// on the delivered history and on a full one of 32767 draws; reading an
// import's 10,000 rows beside a plain reader of them.
#include "bench/bench_histories.h"
#include "bench/plain_history_file.h"
#include "history/draw_calendar.h"
#include "history/draw_import.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace varneth {
namespace {

using bench::History;
using bench::Label;

// Builds the history file's text for the history this run's state selects. The parse benchmarks
// take it as input, before their timed loop; the serialize and save benchmarks take it after
// theirs, only for its length.
QByteArray Text(const benchmark::State& state)
{
    return SerializeHistory(History(state).DrawArchive());
}

// Call it after the timed loop: the total is the iterations run times the length of one text, so
// 100 iterations over a 40,000-byte text report 4,000,000 bytes.
void Bytes(benchmark::State& state, const QByteArray& text)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * text.size());
    Label(state);
}

void BM_ParseHistory(benchmark::State& state)
{
    const QByteArray text = Text(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseHistory(text, QStringLiteral("history.csv")));
    Bytes(state, text);
}

void BM_ParseHistory_PlainBaseline(benchmark::State& state)
{
    // Serialized outside the loop, and held in a local because the string_view made below only
    // points into it.
    const QByteArray text = Text(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::PlainParse(std::string_view(text.constData(), text.size())));
    Bytes(state, text);
}

// Reading the file and building the store: what start-up does.
void BM_LoadHistoryFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.csv"));
    const QByteArray text = Text(state);
    QString error;
    // Written once, untimed, so that each iteration reads the same file; the folder goes with dir
    // when the function returns.
    SaveHistoryFile(path, History(state).DrawArchive(), &error);
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadHistoryFile(path));
    Bytes(state, text);
}

void BM_SerializeHistory(benchmark::State& state)
{
    const std::vector<Draw>& archive = History(state).DrawArchive();
    for (auto _ : state)
        benchmark::DoNotOptimize(SerializeHistory(archive));
    // One more serialization, after the timing has ended, to learn how many bytes each iteration
    // produced.
    Bytes(state, Text(state));
}

void BM_SerializeHistory_PlainBaseline(benchmark::State& state)
{
    const std::vector<Draw>& archive = History(state).DrawArchive();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::PlainSerialize(archive));
    // Counted from the same serializer's text as the measured benchmark, so the two byte rates
    // share one measure.
    Bytes(state, Text(state));
}

// The whole save: temporary file, write, fsync, rename, folder sync.
void BM_SaveHistoryFile(benchmark::State& state)
{
    // Every iteration saves to the same path, so from the second one on the save replaces an
    // existing file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.csv"));
    const std::vector<Draw>& archive = History(state).DrawArchive();
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveHistoryFile(path, archive, &error));
    Bytes(state, Text(state));
}

// An import of 10,000 draws: those after the first 22767 of the full
// history, in results form, into that history.
constexpr int kImportedRows = 10000;
// 32767 - 10000 = 22767, which is both the length of the history imported into and the index of
// the first imported draw.
constexpr int kImportHistoryDraws = kMaxDrawCount - kImportedRows;

const QByteArray& ImportRows()
{
    // Built on the first call and kept for the rest of the process; later calls return the same
    // bytes.
    static const QByteArray text = [] {
        QByteArray rows = "date,n1,n2,n3,n4,n5\n";
        const std::vector<Draw>& archive = bench::FullHistory().DrawArchive();
        // Indices 22767 to 32766, one row each, in draw order and without the index column of the
        // history file.
        for (int i = kImportHistoryDraws; i < kMaxDrawCount; ++i) {
            rows += FormatIsoDate(DrawDateOf(static_cast<DrawIndex>(i))).c_str();
            // The numbers are 8-bit integers; number() writes them as decimal digits, so 7 becomes
            // "7" and not the character with code 7.
            for (const auto n : archive[static_cast<std::size_t>(i)].numbers)
                rows += ',' + QByteArray::number(n);
            rows += '\n';
        }
        return rows;
    }();
    return text;
}

void ImportBytes(benchmark::State& state)
{
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * ImportRows().size());
    // Rows as well as bytes: 50 iterations count as 500,000 items.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kImportedRows);
}

void BM_ParseResults(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseResults(ImportRows(), QStringLiteral("results.csv")));
    ImportBytes(state);
}

void BM_ParseResults_PlainBaseline(benchmark::State& state)
{
    // Its constructor fills a map of every draw date, so it is made once, outside the timing.
    const bench::PlainResultsReader reader;
    const QByteArray& text = ImportRows();
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.Parse(std::string_view(text.constData(), text.size())));
    ImportBytes(state);
}

// What a dry run computes: the rows read and planned against the history.
void BM_PlanImport(benchmark::State& state)
{
    // The history is copied from the first 22767 draws before the loop and is const, so every
    // iteration plans the same rows against the same draws, and the first row follows directly on
    // the last draw held.
    const std::vector<Draw>& full = bench::FullHistory().DrawArchive();
    const DrawStore history =
        DrawStore::FromArchive(std::vector<Draw>(full.begin(), full.begin() + kImportHistoryDraws));
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanImport(history, ImportRows(), QStringLiteral("results.csv")));
    ImportBytes(state);
}

// Each Arg registers a separate run, whose value reaches History through the state.
BENCHMARK(BM_ParseHistory)->Arg(0)->Arg(1);
BENCHMARK(BM_ParseHistory_PlainBaseline)->Arg(0)->Arg(1);
BENCHMARK(BM_LoadHistoryFile)->Arg(0)->Arg(1);
BENCHMARK(BM_SerializeHistory)->Arg(0)->Arg(1);
BENCHMARK(BM_SerializeHistory_PlainBaseline)->Arg(0)->Arg(1);
BENCHMARK(BM_SaveHistoryFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// No Arg from here on: the import benchmarks always use the full history's draws and never call
// History, Text or Bytes.
BENCHMARK(BM_ParseResults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseResults_PlainBaseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanImport)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varneth

// Defines main, so it stands outside the namespaces.
BENCHMARK_MAIN();
