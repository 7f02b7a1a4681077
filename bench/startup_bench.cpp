// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whole processes, from start to exit: the report tool beside /bin/true and a
// bare Qt Core program, and the analyzer's cold start to its painted main
// window beside a bare Qt Widgets window (and beside the same with a menu bar
// and a button in the program's font). Each iteration starts one process.
#include "bench/bench_histories.h"
#include "history/draw_calendar.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace varneth {
namespace {

// A scratch home: a runtime folder, and data folders holding a user history
// of all 32767 draws, or none (the delivered 1077 are read). Both have the
// program's folder, where it takes its lock beside the history.
class Scratch {
public:
    Scratch()
    {
        QDir(dir_.path()).mkpath(QStringLiteral("run"));
        QDir(dir_.path()).mkpath(QStringLiteral("full/varneth-analyzer"));
        QDir(dir_.path()).mkpath(QStringLiteral("delivered/varneth-analyzer"));
        SaveHistoryFile(FullHistoryFile(), bench::FullHistory().DrawArchive(), nullptr);
        // An import of the full history's last 10,000 draws into its first 22767.
        const std::vector<Draw>& full = bench::FullHistory().DrawArchive();
        constexpr int kKept = kMaxDrawCount - 10000;
        SaveHistoryFile(ImportHistoryFile(), std::vector<Draw>(full.begin(), full.begin() + kKept), nullptr);
        QByteArray rows = "date,n1,n2,n3,n4,n5\n";
        for (int i = kKept; i < kMaxDrawCount; ++i) {
            rows += FormatIsoDate(DrawDateOf(static_cast<DrawIndex>(i))).c_str();
            for (const auto n : full[static_cast<std::size_t>(i)].numbers)
                rows += ',' + QByteArray::number(n);
            rows += '\n';
        }
        QFile results(ImportRowsFile());
        if (results.open(QIODevice::WriteOnly))
            results.write(rows);
    }
    QString Path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    QString FullHistoryFile() const { return Path("full/varneth-analyzer/history.csv"); }
    QString ImportHistoryFile() const { return Path("import-history.csv"); }
    QString ImportRowsFile() const { return Path("import-rows.csv"); }

private:
    QTemporaryDir dir_;
};

const Scratch& TheScratch()
{
    static const Scratch scratch;
    return scratch;
}

// Runs a program to its end with its output discarded; false if it failed.
bool RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& extraEnvironment = {})
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry)
        environment.emplace_back(*entry);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        environment.emplace_back("QT_QPA_PLATFORM=offscreen");
    environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int failed = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Run(benchmark::State& state, const std::vector<std::string>& args,
         const std::vector<std::string>& environment = {})
{
    for (auto _ : state) {
        if (!RunProgram(args, environment)) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}

std::string HistoryArgument(const benchmark::State& state)
{
    return state.range(0) == 0 ? VARNETH_SOURCE_DIR "/data/history.csv" : TheScratch().FullHistoryFile().toStdString();
}

void BM_Process_BinTrue(benchmark::State& state)
{
    Run(state, {"/bin/true"});
}

void BM_Process_QtCoreOnlyBaseline(benchmark::State& state)
{
    Run(state, {VARNETH_BARE_CORE_PROGRAM});
}

// A figures command, on the delivered history (0) or 32767 draws (1).
void BM_ReportFrequency(benchmark::State& state)
{
    Run(state, {VARNETH_REPORT_PROGRAM, "--history", HistoryArgument(state), "frequency", "--span", "200"});
}

// A dry run of an import of 10,000 rows; beside the figures command on
// 32767 draws.
void BM_ReportImportDryRun(benchmark::State& state)
{
    const Scratch& scratch = TheScratch();
    Run(state,
        {VARNETH_REPORT_PROGRAM,
         "--history",
         scratch.ImportHistoryFile().toStdString(),
         "import",
         scratch.ImportRowsFile().toStdString(),
         "--dry-run"});
}

void BM_ColdStart_BareWidgetsWindowBaseline(benchmark::State& state)
{
    Run(state, {VARNETH_BARE_WINDOW_PROGRAM});
}

// Not instead of the bare window but beside it: the same window with a menu
// bar and a button in the program's font, the first text costing the system's
// font configuration.
void BM_ColdStart_BareWindowWithFontMenuAndButtonBaseline(benchmark::State& state)
{
    Run(state, {VARNETH_BARE_FONT_WINDOW_PROGRAM});
}

// The analyzer to its painted main window, on the delivered history (0) or
// a user history of 32767 draws (1).
void BM_ColdStart_Analyzer(benchmark::State& state)
{
    const Scratch& scratch = TheScratch();
    const std::string dataHome = (state.range(0) == 0 ? scratch.Path("delivered") : scratch.Path("full")).toStdString();
    Run(state,
        {VARNETH_FIRST_PAINT_PROGRAM},
        {"XDG_DATA_HOME=" + dataHome, "XDG_RUNTIME_DIR=" + scratch.Path("run").toStdString()});
}

BENCHMARK(BM_Process_BinTrue)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Process_QtCoreOnlyBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReportFrequency)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReportImportDryRun)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColdStart_BareWidgetsWindowBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColdStart_BareWindowWithFontMenuAndButtonBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColdStart_Analyzer)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace varneth

BENCHMARK_MAIN();
