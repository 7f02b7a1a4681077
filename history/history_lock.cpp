#include "history/history_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace varneth {
namespace {

// A copy writes its process id into the lock file right after creating it;
// a file still without one after this long was left by a copy that died
// in between.
constexpr qint64 kLockWriteGraceMs = 5000;

// Whether the lock file at `path` exists without a readable owner and has
// been so for longer than a copy needs to write one.
bool IsUnreadableAndOld(const QString& path)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (QLockFile(path).getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo file(path);
    if (!file.exists())
        return false;
    const qint64 age = file.lastModified().msecsTo(QDateTime::currentDateTime());
    return qAbs(age) > kLockWriteGraceMs;
}

// QLockFile guards its removal of a stale lock with "<lock>.rmlock". A copy
// killed right after creating that file leaves it empty, and QLockFile would
// then refuse to take over the stale lock for half a minute.
void RemoveOwnerlessRemovalLock(const QString& lockPath)
{
    const QString removalLock = lockPath + QStringLiteral(".rmlock");
    if (IsUnreadableAndOld(removalLock))
        QLockFile(removalLock).removeStaleLockFile();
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
        RemoveOwnerlessRemovalLock(path_);
        if (lock_->tryLock(0))
            return last_ = Outcome::Acquired;
    }
    if (lock_->error() != QLockFile::LockFailedError)
        return last_ = Outcome::Unavailable;
    // Without a readable owner the lock would never count as stale and no
    // copy could start again.
    if (IsUnreadableAndOld(path_) && lock_->removeStaleLockFile() && lock_->tryLock(0))
        return last_ = Outcome::Acquired;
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
            "first, then try again");
    case Outcome::Unavailable:
        break;
    }
    return QStringLiteral("its lock file %1 cannot be made").arg(path_);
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
