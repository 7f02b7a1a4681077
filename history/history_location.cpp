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

HistoryLoad LoadStartupHistory(QString* readFrom)
{
    const QString user = UserHistoryPath();
    const QString path = QFileInfo::exists(user) ? user : DeliveredHistoryPath();
    if (readFrom)
        *readFrom = path;
    return LoadHistoryFile(path);
}

}  // namespace varneth
