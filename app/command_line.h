// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <optional>

namespace varneth {

// The desktop program's own options. Qt takes its own (-platform, -style,
// -reverse, ...) out of the arguments when the application is made; what is
// left is the program's, and it takes none but these two.

// --version and --help print and end the program before the application is
// made, so that they need no display. Returns the exit code if one was given.
std::optional<int> AnswerInformationOptions(int argc, const char* const argv[]);

// The arguments left after Qt took its own: anything but the program name is
// refused with a message on stderr. Returns the exit code if so.
std::optional<int> RefuseLeftoverArguments(const QStringList& arguments);

}  // namespace varneth
