// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/report/command_declaration.h"

#include <QCoreApplication>

#include <memory>
#include <span>

namespace varneth::report {

// Makes the application object the commands run in: a QCoreApplication for
// the figures, a QApplication in the render program.
using MakeApplication = std::unique_ptr<QCoreApplication> (*)(int& argc, char** argv);

// A whole run of the tool: the options before the command, then the command
// with its arguments; returns the exit code (2 for a usage error). Qt's own
// warnings are kept off stderr, which carries only the tool's messages.
int RunReportTool(int argc, char* argv[], std::span<const ReportCommand> commands, MakeApplication makeApplication);

// The arguments the tool was started with, as the system gave them.
char** ToolArguments();

}  // namespace varneth::report
