#include "history/history_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace varneth {

QString UserHistoryPath()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QStringLiteral("varneth-analyzer/history.csv"));
}

QString DeliveredHistoryPath()
{
    const QDir binDir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(binDir.filePath(QStringLiteral("../" VARNETH_DATA_SUBDIR "/history.csv")));
}

QString StartupHistoryPath()
{
    const QString user = UserHistoryPath();
    // A user's file that is there as a name is the one read, even when it
    // cannot be (a link to nowhere, a loop of links): running on the
    // delivered history instead would have the first save replace it.
    const QFileInfo userFile(user);
    return userFile.exists() || userFile.isSymLink() ? user : DeliveredHistoryPath();
}

HistoryLoad LoadStartupHistory(QString* readFrom)
{
    const QString path = StartupHistoryPath();
    if (readFrom)
        *readFrom = path;
    return LoadHistoryFile(path);
}

}  // namespace varneth
