// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_keeper.h"

#include "history/history_file.h"

#include <utility>

namespace varneth {

HistoryKeeper::HistoryKeeper(DrawStore store, QString saveFile)
    : store_(std::move(store)), saveFile_(std::move(saveFile))
{
}

SaveOutcome HistoryKeeper::StoreNewDraw(const Draw& d)
{
    return StoreNewDraws({d});
}

SaveOutcome HistoryKeeper::StoreNewDraws(const std::vector<Draw>& draws)
{
    if (draws.empty())
        return {};
    DrawStore changed = store_;
    for (const Draw& d : draws) {
        if (!changed.StoreNewDraw(d)) {
            return {SaveOutcome::Status::HistoryFull,
                    QStringLiteral("The history already holds %1 draws, as many as it can hold; "
                                   "no new draw can be stored.")
                        .arg(kMaxDrawCount)};
        }
    }
    return Commit(std::move(changed));
}

SaveOutcome HistoryKeeper::ReplaceRecentDraw(int slot, const Draw& d)
{
    DrawStore changed = store_;
    changed.ReplaceRecentDraw(slot, d);
    return Commit(std::move(changed));
}

SaveOutcome HistoryKeeper::Commit(DrawStore changed)
{
    // The keeper saves the history of the copy that holds its lock.
    RemoveLeftoverSaves(saveFile_);
    QString error;
    if (!SaveHistoryFile(saveFile_, changed.DrawArchive(), &error))
        return {SaveOutcome::Status::WriteFailed, error};
    store_ = std::move(changed);
    return {};
}

}  // namespace varneth
