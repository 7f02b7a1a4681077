// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// varneth-report: the command-line companion of the analyzer. It reads the
// same history the desktop program would load (or the one given with
// --history) and prints the figures the windows paint. It runs on Qt Core
// alone; `render` is handed over to varneth-render.
#include "history/history_file.h"
#include "tools/report/report_commands.h"
#include "tools/report/report_tool.h"

int main(int argc, char* argv[])
{
    varneth::IgnoreFileSizeLimitSignal();
    using namespace varneth::report;
    return RunReportTool(argc, argv, ReportCommands(), [](int& count, char** arguments) {
        return std::make_unique<QCoreApplication>(count, arguments);
    });
}
