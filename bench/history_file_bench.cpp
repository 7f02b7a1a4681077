// Reading and writing the history file, beside plain single-pass baselines,
// on the delivered history and on a full one of 32767 draws.
#include "bench/bench_histories.h"
#include "bench/plain_history_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace varneth {
namespace {

using bench::History;
using bench::Label;

QByteArray Text(const benchmark::State& state)
{
    return SerializeHistory(History(state).DrawArchive());
}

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
    Bytes(state, Text(state));
}

void BM_SerializeHistory_PlainBaseline(benchmark::State& state)
{
    const std::vector<Draw>& archive = History(state).DrawArchive();
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::PlainSerialize(archive));
    Bytes(state, Text(state));
}

// The whole save: temporary file, write, fsync, rename, folder sync.
void BM_SaveHistoryFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.csv"));
    const std::vector<Draw>& archive = History(state).DrawArchive();
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(SaveHistoryFile(path, archive, &error));
    Bytes(state, Text(state));
}

BENCHMARK(BM_ParseHistory)->Arg(0)->Arg(1);
BENCHMARK(BM_ParseHistory_PlainBaseline)->Arg(0)->Arg(1);
BENCHMARK(BM_LoadHistoryFile)->Arg(0)->Arg(1);
BENCHMARK(BM_SerializeHistory)->Arg(0)->Arg(1);
BENCHMARK(BM_SerializeHistory_PlainBaseline)->Arg(0)->Arg(1);
BENCHMARK(BM_SaveHistoryFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varneth

BENCHMARK_MAIN();
