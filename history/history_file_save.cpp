// Saving the history: through a temporary file beside it, renamed over the
// old one once every byte is on disk, so a crash or a full disk never leaves
// a half-written history.
#include "history/history_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varneth {
namespace {

QString SaveError(const QString& path, const QString& why)
{
    return QStringLiteral("The history could not be saved to %1: %2").arg(path, why);
}

// The file a save of `path` replaces: a symbolic link is followed to the
// file it names. Empty for a link that leads nowhere, which is not replaced
// by a file of its own name.
QString SaveTarget(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
}

// Makes the rename itself durable. A folder that cannot be synced (some
// file systems refuse) changes nothing about the save, which has happened.
void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteHistoryAtomically(QSaveFile& file, const std::vector<Draw>& archive, QString* error)
{
    const auto fail = [&](const QString& why) {
        file.cancelWriting();
        if (error)
            *error = SaveError(file.fileName(), why);
        return false;
    };
    // Unbuffered, so that each write reaches the file at once and a failing
    // one reports the system's reason: when a write stops short (a nearly
    // full disk), the next one fails with it.
    if (!file.isOpen() && !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    const QByteArray bytes = SerializeHistory(archive);
    for (qsizetype at = 0; at < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + at, bytes.size() - at);
        if (written <= 0)
            return fail(file.errorString());
        at += written;
    }
    if (!file.commit()) {
        // commit() has already discarded the temporary file.
        if (error)
            *error = SaveError(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

bool SaveHistoryFile(const QString& path, const std::vector<Draw>& archive, QString* error)
{
    const QString target = SaveTarget(path);
    if (target.isEmpty()) {
        if (error) {
            *error = SaveError(
                path,
                QStringLiteral("it is a link to %1, which cannot be reached").arg(QFileInfo(path).symLinkTarget()));
        }
        return false;
    }
    const QString folder = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("The history could not be saved: the folder %1 cannot be created").arg(folder);
        return false;
    }
    QSaveFile file(target);
    if (!WriteHistoryAtomically(file, archive, error))
        return false;
    SyncFolder(folder);
    return true;
}

// The temporary files QSaveFile names "<file>.XXXXXX": one is left behind
// when the program dies after linking it and before renaming it over the
// file. Only regular files of exactly that name are taken for leftovers.
void RemoveLeftoverSaves(const QString& path)
{
    const QString target = SaveTarget(path);
    if (target.isEmpty())
        return;
    const QFileInfo info(target);
    const QRegularExpression leftover(
        QStringLiteral("^%1\\.[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(info.fileName())));
    const QDir folder = info.dir();
    const QStringList candidates = folder.entryList({info.fileName() + QStringLiteral(".??????")},
                                                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : candidates) {
        struct stat status;
        const QByteArray file = QFile::encodeName(folder.filePath(name));
        if (leftover.match(name).hasMatch() && ::lstat(file.constData(), &status) == 0 && S_ISREG(status.st_mode))
            ::unlink(file.constData());
    }
}

}  // namespace varneth
