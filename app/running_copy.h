// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QLocalServer;

namespace varneth {

// A second start on the same history brings the running copy to the user
// instead of starting again: the copy that holds the history's lock listens
// on a local socket named after that lock, and a copy that finds the lock
// held asks it there to show its open window.

// The socket of the copy holding the lock at `lockPath`: beside the lock
// ("<lock>.socket"), so that every copy on that history finds it whatever
// its runtime or temporary folder, in a folder only the user writes. A
// socket's path is limited to 107 bytes; for a lock deeper than that, a name
// made from a hash of the lock's path in the user's runtime folder (the
// temporary folder when there is none).
QString RunningCopySocketPath(const QString& lockPath);

// The running copy's end. Listens at `socketPath`, taking over a socket a
// killed copy left there (the caller holds the lock, so no live copy can be
// listening on it), and runs `show` for every request once the event loop
// runs. Not listening (a folder that takes no socket) only means that a
// second start cannot reach this copy.
class RunningCopyServer : public QObject {
public:
    RunningCopyServer(const QString& socketPath, std::function<void()> show);
    ~RunningCopyServer() override;

    bool Listening() const;

private:
    void Answer();

    QLocalServer* server_;
    std::function<void()> show_;
};

// The second copy's end: asks the copy listening at `socketPath` to show its
// open window and waits for it to have done so. Keeps trying to connect for
// `patience`, since the holder of the lock may be starting up still; false
// when no copy answered (the lock is held by the report tool, say).
bool AskRunningCopyToShow(const QString& socketPath, std::chrono::milliseconds patience);

}  // namespace varneth
