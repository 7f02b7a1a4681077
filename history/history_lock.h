// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace varneth {

// The lock that guards a history file against two writers: the desktop
// program holds it on the user's history while it runs, so a second copy
// ends at once, and the report tool's writing commands take it before they
// write. It lives next to the history it guards, so every copy that would
// write the same file meets the same lock, whatever its runtime folder.
// The lock file holds the owner's process id; a lock left by a copy that
// died without unlocking is taken over at once, since its process is gone,
// as is one left empty by a copy killed before it wrote its id.
class HistoryLock {
public:
    enum class Outcome {
        Acquired,           // this process now holds the lock
        HeldByAnotherCopy,  // a live process holds it
        Unavailable,        // no lock file can be made there (read-only folder, say)
    };

    // Guards the history at `historyPath`; the file itself need not exist
    // yet, its folder is created if needed.
    explicit HistoryLock(const QString& historyPath);

    // Takes the lock unless another live process holds it. What Unavailable means is the caller's
    // choice: the program runs unguarded rather than never starting, a
    // writing command refuses.
    Outcome TryAcquire();
    bool Held() const { return lock_->isLocked(); }
    const QString& LockPath() const { return path_; }
    // Why the last TryAcquire did not acquire, for a message.
    QString FailureReason() const;

    // "<history>.lock" in the history's folder, symbolic links resolved so
    // that every name of one history file gives the same lock.
    static QString LockPathFor(const QString& historyPath);

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
    Outcome last_ = Outcome::Acquired;
    QString unavailableReason_;  // the system's words, when last_ is Unavailable
};

}  // namespace varneth
