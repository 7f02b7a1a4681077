#include "history/history_file.h"

#include "history/draw_calendar.h"
#include "history/draw_fields.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <algorithm>

namespace varneth {
HistoryLoad ParseHistory(const QByteArray& contents, const QString& fileName)
{
    HistoryLoad result;
    const QList<QByteArray> lines = SplitCsvLines(contents);

    if (lines.isEmpty()) {
        result.error = QStringLiteral("%1: the file is empty; expected the header \"%2\"").arg(fileName, kHistoryHeader);
        return result;
    }
    if (lines.front().trimmed() != kHistoryHeader) {
        result.error = LineError(fileName, 1, QStringLiteral("missing or wrong header; expected \"%1\"").arg(kHistoryHeader));
        return result;
    }

    std::vector<Draw> archive;
    archive.reserve(static_cast<std::size_t>(lines.size()));
    for (qsizetype at = 1; at < lines.size(); ++at) {
        const int lineNumber = static_cast<int>(at) + 1;
        const int expectedIndex = static_cast<int>(archive.size());
        if (expectedIndex >= kMaxDrawCount) {
            result.error = LineError(fileName, lineNumber,
                QStringLiteral("more than %1 draws; the history cannot hold more").arg(kMaxDrawCount));
            return result;
        }
        const QList<QByteArray> fields = lines[at].split(',');
        if (fields.size() != 7) {
            result.error = LineError(fileName, lineNumber,
                QStringLiteral("expected 7 fields (index,date,n1..n5), found %1").arg(fields.size()));
            return result;
        }
        const auto index = ParseCount(fields[0]);
        if (!index) {
            result.error = LineError(fileName, lineNumber,
                QStringLiteral("the index \"%1\" is not a number").arg(QString::fromUtf8(fields[0].trimmed())));
            return result;
        }
        if (*index != expectedIndex) {
            result.error = LineError(fileName, lineNumber,
                QStringLiteral("index %1 is out of sequence; expected %2").arg(*index).arg(expectedIndex));
            return result;
        }
        const std::string expectedDate = FormatIsoDate(DrawDateOf(static_cast<DrawIndex>(expectedIndex)));
        const QByteArray date = fields[1].trimmed();
        if (date.toStdString() != expectedDate) {
            result.error = LineError(fileName, lineNumber,
                QStringLiteral("the date \"%1\" is not the date of draw %2 (%3)")
                    .arg(QString::fromUtf8(date)).arg(expectedIndex).arg(QString::fromStdString(expectedDate)));
            return result;
        }
        Draw draw;
        const QString fault = ParseDrawNumbers(fields, 2, draw);
        if (!fault.isEmpty()) {
            result.error = LineError(fileName, lineNumber, fault);
            return result;
        }
        archive.push_back(draw);
    }
    if (archive.size() < static_cast<std::size_t>(kRingSize)) {
        result.error = QStringLiteral("%1: holds %2 draws; a history needs at least %3")
                           .arg(fileName).arg(archive.size()).arg(kRingSize);
        return result;
    }
    result.store = DrawStore::FromArchive(std::move(archive));
    return result;
}

HistoryLoad LoadHistoryFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        HistoryLoad result;
        result.error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    return ParseHistory(file.readAll(), path);
}

QByteArray SerializeHistory(const std::vector<Draw>& archive)
{
    QByteArray out;
    out.reserve(static_cast<qsizetype>(archive.size()) * 32 + 32);
    out += kHistoryHeader;
    out += '\n';
    for (std::size_t i = 0; i < archive.size(); ++i) {
        out += QByteArray::number(static_cast<qulonglong>(i));
        out += ',';
        out += FormatIsoDate(DrawDateOf(static_cast<DrawIndex>(i))).c_str();
        for (auto n : archive[i].numbers) {
            out += ',';
            out += QByteArray::number(n);
        }
        out += '\n';
    }
    return out;
}

bool WriteHistoryAtomically(QSaveFile& file, const std::vector<Draw>& archive, QString* error)
{
    const auto fail = [&](const QString& why) {
        file.cancelWriting();
        if (error)
            *error = QStringLiteral("The history could not be saved to %1: %2").arg(file.fileName(), why);
        return false;
    };
    if (!file.isOpen() && !file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    const QByteArray bytes = SerializeHistory(archive);
    if (file.write(bytes) != bytes.size())
        return fail(file.errorString());
    if (!file.commit()) {
        // commit() has already discarded the temporary file.
        if (error)
            *error = QStringLiteral("The history could not be saved to %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

bool SaveHistoryFile(const QString& path, const std::vector<Draw>& archive, QString* error)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = QStringLiteral("The history could not be saved: the folder %1 cannot be created").arg(folder);
        return false;
    }
    QSaveFile file(path);
    return WriteHistoryAtomically(file, archive, error);
}

}  // namespace varneth
