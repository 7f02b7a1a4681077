// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace varneth {
namespace {

// A copy creates its lock file, locks it with flock() (QLockFile does so
// right after creating it, for as long as it holds it) and then writes its
// process id. An empty file younger than this that no process has locked
// may belong to a copy paused between creating and locking it.
constexpr int kSettleMs = 100;

// Whether a live process holds the lock file at `path` (or it is gone).
bool SomeProcessHolds(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// Removes the lock file at `path` if no process holds it. The file is
// locked before it is unlinked, and unlinked only if it is still the file
// at that name, so a live copy's lock, or one made anew meanwhile, stays.
void RemoveIfUnheld(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened;
    struct stat named;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && ::stat(name.constData(), &named) == 0 &&
        opened.st_dev == named.st_dev && opened.st_ino == named.st_ino)
        ::unlink(name.constData());
    ::close(fd);
}

// A file that no process holds was left by a copy that died: QLockFile
// holds its file with flock() from right after creating it until it lets
// go. Only an empty file, which may belong to a copy paused between creating
// and locking it, is given a moment first. False if a live process holds it.
bool RemoveIfDead(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        return true;
    if (SomeProcessHolds(path))
        return false;
    const qint64 age = file.lastModified().msecsTo(QDateTime::currentDateTime());
    if (file.size() == 0 && age >= 0 && age < kSettleMs) {
        QThread::msleep(static_cast<unsigned long>(kSettleMs - age));
        if (SomeProcessHolds(path))
            return false;
    }
    RemoveIfUnheld(path);
    return true;
}

// Clears the way to the lock at `path` where copies died. QLockFile takes
// over a stale lock while holding a guard, "<lock>.rmlock", and over a stale
// guard while holding "<lock>.rmlock.rmlock", and so on; on its own it waits
// for a guard or a lock without an owner's id to age (half a minute, five
// seconds), and gives up for good on a chain of guards left by copies killed
// one after another during their takeovers. So the dead guards go, deepest
// first, unless a live copy holds one (a takeover in progress is left to
// it), and a lock without an owner's id goes; a lock with a dead owner's id
// is left to QLockFile, whose takeover under its guard follows.
void RemoveDeadLocks(const QString& path)
{
    constexpr int kDeepestGuard = 16;
    QStringList guards;
    for (QString guard = path + QStringLiteral(".rmlock"); guards.size() < kDeepestGuard && QFileInfo::exists(guard);
         guard += QStringLiteral(".rmlock"))
        guards.append(guard);
    for (auto it = guards.crbegin(); it != guards.crend(); ++it) {
        if (!RemoveIfDead(*it))
            return;
    }
    qint64 pid = 0;
    QString host;
    QString application;
    if (QFileInfo::exists(path) && !QLockFile(path).getLockInfo(&pid, &host, &application))
        RemoveIfDead(path);
}

// Why no lock file can be made at `path`: what keeps its folder from
// taking a new file, in the system's words.
QString WhyNoLockFile(const QString& path, QLockFile::LockError error)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat status;
    if (::stat(folder.constData(), &status) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    if (!S_ISDIR(status.st_mode))
        return QString::fromLocal8Bit(std::strerror(ENOTDIR));
    if (::access(folder.constData(), W_OK | X_OK) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct statvfs space;
    if (::statvfs(folder.constData(), &space) == 0 && (space.f_bavail == 0 || space.f_favail == 0))
        return QString::fromLocal8Bit(std::strerror(ENOSPC));
    return error == QLockFile::PermissionError ? QString::fromLocal8Bit(std::strerror(EACCES))
                                               : QStringLiteral("the system gives no reason");
}

}  // namespace

HistoryLock::HistoryLock(const QString& historyPath)
{
    // The folder first, so that its real path names the lock.
    QDir().mkpath(QFileInfo(historyPath).absolutePath());
    path_ = LockPathFor(historyPath);
    lock_ = std::make_unique<QLockFile>(path_);
    // No age limit: a live copy keeps its lock however long it runs; only a
    // lock whose process has died counts as stale.
    lock_->setStaleLockTime(0);
}

HistoryLock::Outcome HistoryLock::TryAcquire()
{
    if (lock_->isLocked())
        return last_ = Outcome::Acquired;
    if (lock_->tryLock(0))
        return last_ = Outcome::Acquired;
    if (lock_->error() == QLockFile::LockFailedError) {
        RemoveDeadLocks(path_);
        if (lock_->tryLock(0))
            return last_ = Outcome::Acquired;
    }
    if (lock_->error() != QLockFile::LockFailedError) {
        unavailableReason_ = WhyNoLockFile(path_, lock_->error());
        return last_ = Outcome::Unavailable;
    }
    return last_ = Outcome::HeldByAnotherCopy;
}

QString HistoryLock::FailureReason() const
{
    switch (last_) {
    case Outcome::Acquired:
        return {};
    case Outcome::HeldByAnotherCopy:
        return QStringLiteral(
            "the Varneth Lottery Analyzer (or another import) is using it: close the program "
            "first, then try again, or import from the program's main window with "
            "\"Import Draws...\" (right-click)");
    case Outcome::Unavailable:
        break;
    }
    return QStringLiteral("its lock file %1 cannot be made: %2").arg(path_, unavailableReason_);
}

QString HistoryLock::LockPathFor(const QString& historyPath)
{
    const QFileInfo history(historyPath);
    // The history itself may be a link to the file really written.
    const QString resolved = history.exists() ? history.canonicalFilePath() : QString();
    if (!resolved.isEmpty())
        return resolved + QStringLiteral(".lock");
    const QString folder = QFileInfo(history.absolutePath()).canonicalFilePath();
    const QString base = folder.isEmpty() ? history.absolutePath() : folder;
    return QDir(base).filePath(history.fileName() + QStringLiteral(".lock"));
}

}  // namespace varneth
