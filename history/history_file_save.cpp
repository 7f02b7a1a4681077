// Saving the history: through a temporary file beside it, renamed over the
// old one once every byte is on disk, so a crash or a full disk never leaves
// a half-written history.
#include "history/history_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// QSaveFile names its temporary file "<file>." and six random letters, small
// or capital at every place. A name a person gives a copy of the history
// ("backup", "Backup", "BACKUP") never has both a small letter and a capital
// past the first place, so it is never taken for a leftover; the few
// leftovers whose letters happen to look so too (one in 32) stay, harmlessly.
bool IsRandomTemporarySuffix(QStringView suffix)
{
    if (suffix.size() != 6)
        return false;
    bool small = false;
    bool innerCapital = false;
    for (qsizetype i = 0; i < suffix.size(); ++i) {
        const char16_t c = suffix[i].unicode();
        if (c >= u'a' && c <= u'z')
            small = true;
        else if (c >= u'A' && c <= u'Z')
            innerCapital = innerCapital || i > 0;
        else
            return false;
    }
    return small && innerCapital;
}

// What a cut-short save leaves holds nothing yet or the start of a history
// file; anything else there is somebody's own file.
bool HoldsAHistoryOrNothing(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray header(kHistoryHeader);
    const QByteArray start = file.read(header.size());
    return start.isEmpty() || start == header;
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
// file. Only regular files of exactly that name, with QSaveFile's random
// letters and a history's start or nothing in them, are taken for leftovers.
void RemoveLeftoverSaves(const QString& path)
{
    const QString target = SaveTarget(path);
    if (target.isEmpty())
        return;
    const QFileInfo info(target);
    const QDir folder = info.dir();
    const QStringList candidates = folder.entryList({info.fileName() + QStringLiteral(".??????")},
                                                    QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : candidates) {
        struct stat status;
        const QByteArray file = QFile::encodeName(folder.filePath(name));
        const QString prefix = info.fileName() + QLatin1Char('.');
        const QStringView suffix = QStringView(name).mid(prefix.size());
        if (name.startsWith(prefix, Qt::CaseSensitive) && IsRandomTemporarySuffix(suffix) &&
            ::lstat(file.constData(), &status) == 0 && S_ISREG(status.st_mode) &&
            HoldsAHistoryOrNothing(folder.filePath(name)))
            ::unlink(file.constData());
    }
}

}  // namespace varneth
