// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw_store.h"

#include <QString>

#include <vector>

namespace varneth {

// Outcome of a store operation that persists the history.
struct SaveOutcome {
    enum class Status { Saved, HistoryFull, WriteFailed };
    Status status = Status::Saved;
    QString message;  // for the user when not Saved

    bool Ok() const { return status == Status::Saved; }
};

// The running program's history: the store in memory and the user's file it
// is saved to. Every change is written to the file first and takes effect in
// memory only once the file holds it, so a failed save leaves both the file
// and the history in memory as they were.
class HistoryKeeper {
public:
    HistoryKeeper(DrawStore store, QString saveFile);

    const DrawStore& Store() const { return store_; }
    const QString& SaveFile() const { return saveFile_; }

    SaveOutcome StoreNewDraw(const Draw& d);
    SaveOutcome ReplaceRecentDraw(int slot, const Draw& d);
    // Appends the draws in order, all in one save or none (an import).
    SaveOutcome StoreNewDraws(const std::vector<Draw>& draws);

private:
    SaveOutcome Commit(DrawStore changed);

    DrawStore store_;
    QString saveFile_;
};

}  // namespace varneth
