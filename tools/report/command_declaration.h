// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <span>

namespace varneth::report {

class ReportContext;

// A word a command takes besides its options, in order: FROM, RESULTS, WINDOW.
struct CommandArgument {
    const char* name;
    const char* description;
    bool optional = false;
};

// An option of a command, declared once: the parser, the usage line, the
// command's --help and the manual page's test all read this.
struct CommandOption {
    const char* name;       // without the dashes: "span"
    const char* valueName;  // "200|100|50|25|10"; nullptr for a flag such as --dry-run
    const char* description;
    bool required = false;
    bool repeatable = false;  // may be given more than once, each value kept in order
};

struct ReportCommand {
    const char* name;
    const char* summary;  // one sentence for the command's --help
    std::span<const CommandArgument> arguments;
    std::span<const CommandOption> options;
    int (*run)(ReportContext&);
    bool takesAsOf = false;  // "--as-of I": its figures as they were right after draw I
    // Set instead of run where the command hands all of the tool's arguments
    // to another program, which parses them from the same declaration (render).
    int (*handOver)() = nullptr;
    // More of its --help, after the options: render's windows, from their setups.
    QString (*moreHelp)() = nullptr;
};

// "--as-of I", which every command with takesAsOf has besides its own.
const CommandOption& AsOfOption();

// "--json" and "--help", which every command takes after its name.
std::span<const CommandOption> EveryCommandsOptions();

// The options the tool takes before the command: --history, --json, --help, --version.
std::span<const CommandOption> ToolOptions();

// What follows the command's name in the usage: "--number N --span 200|100|50|25|10 [--as-of I]".
QString CommandUsage(const ReportCommand& command);

// The command's --help: its usage, what it does, its arguments and options.
QString CommandHelp(const ReportCommand& command);

}  // namespace varneth::report
