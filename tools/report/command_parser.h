// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/report/command_declaration.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace varneth::report {

// The words after a command's name, as its declaration reads them.
struct ParsedCommand {
    QStringList arguments;                // the words besides the options, in order
    QHash<QString, QStringList> options;  // each option given (by name, no dashes): its values in order, "" for a flag
    bool help = false;                    // --help: nothing else was checked
};

// Parses with QCommandLineParser and refuses, as a UsageError saying which, an
// option the command does not declare, one given twice that may not repeat,
// one without its value, a missing required option and a word too many or
// too few: a stray or repeated argument would otherwise be silently ignored.
ParsedCommand ParseCommand(const ReportCommand& command, const QStringList& words);

// The word of `words` an unknown option `name` (as QCommandLineParser names
// it, no dashes) was given as: "--frob", or "-x" for a short one.
QString UnknownOptionWord(const QStringList& words, const QString& name);

}  // namespace varneth::report
