#include "shell/single_instance.h"

#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace varneth {

SingleInstanceLock::SingleInstanceLock(const QString& lockPath) : lock_(std::make_unique<QLockFile>(lockPath))
{
    // No age limit: a live copy keeps its lock however long it runs; only a
    // lock whose process has died counts as stale.
    lock_->setStaleLockTime(0);
}

bool SingleInstanceLock::TryAcquire()
{
    if (lock_->isLocked())
        return true;
    return lock_->tryLock(0);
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
