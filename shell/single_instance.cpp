#include "shell/single_instance.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace varneth {
namespace {

// A copy writes its process id into the lock file right after creating it;
// a file still without one after this long was left by a copy that died
// in between.
constexpr qint64 kLockWriteGraceMs = 5000;

}  // namespace

SingleInstanceLock::SingleInstanceLock(const QString& lockPath)
    : path_(lockPath), lock_(std::make_unique<QLockFile>(lockPath))
{
    // No age limit: a live copy keeps its lock however long it runs; only a
    // lock whose process has died counts as stale.
    lock_->setStaleLockTime(0);
}

SingleInstanceLock::Outcome SingleInstanceLock::TryAcquire()
{
    if (lock_->isLocked())
        return Outcome::Acquired;
    if (lock_->tryLock(0))
        return Outcome::Acquired;
    if (lock_->error() != QLockFile::LockFailedError)
        return Outcome::Unavailable;
    // Without a readable owner the lock would never count as stale and no
    // copy could start again.
    if (IsUnreadableAndOld() && lock_->removeStaleLockFile() && lock_->tryLock(0))
        return Outcome::Acquired;
    return Outcome::HeldByAnotherCopy;
}

bool SingleInstanceLock::IsUnreadableAndOld() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock_->getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo file(path_);
    if (!file.exists())
        return false;
    const qint64 age = file.lastModified().msecsTo(QDateTime::currentDateTime());
    return qAbs(age) > kLockWriteGraceMs;
}

QString SingleInstanceLock::DefaultPath()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QDir(QDir::tempPath()).filePath(QStringLiteral("varneth-analyzer-%1.lock").arg(getuid()));
    QDir().mkpath(folder);
    return QDir(folder).filePath(QStringLiteral("varneth-analyzer.lock"));
}

}  // namespace varneth
