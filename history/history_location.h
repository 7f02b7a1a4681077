// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/history_file.h"

#include <QString>

namespace varneth {

// $XDG_DATA_HOME when it is an absolute path, otherwise ~/.local/share;
// without $HOME, the account's home folder stands for ~.
QString UserDataHome();
// The user's own history: varneth-analyzer/history.csv there.
QString UserHistoryPath();

// The history delivered with the program, beside the binary's share folder
// (<prefix>/share/varneth-analyzer/history.csv; build/share/... in a build).
QString DeliveredHistoryPath();

// The history the program starts with: the user's file if its name exists
// (a symbolic link is followed; one that leads nowhere is a file that cannot
// be read, not an absent one), otherwise the delivered one.
QString StartupHistoryPath();
// Loads it; the path read is returned in `readFrom`.
HistoryLoad LoadStartupHistory(QString* readFrom = nullptr);

}  // namespace varneth
