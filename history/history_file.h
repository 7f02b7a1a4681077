#pragma once

#include "history/draw_store.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class QSaveFile;

namespace varneth {

// The history file: CSV text, header "index,date,n1,n2,n3,n4,n5", one draw a
// line in ascending DrawIndex, the date in ISO form as the calendar gives it.
// The ring is not stored; loading rebuilds it from the archive.
inline constexpr const char* kHistoryHeader = "index,date,n1,n2,n3,n4,n5";

struct HistoryLoad {
    std::optional<DrawStore> store;  // set on success
    QString error;                   // names the file, the line and what is wrong
};

// Parses and validates a whole file's contents. Any fault rejects the whole
// history: nothing is half-read. `fileName` only labels the messages.
HistoryLoad ParseHistory(const QByteArray& contents, const QString& fileName);
HistoryLoad LoadHistoryFile(const QString& path);

QByteArray SerializeHistory(const std::vector<Draw>& archive);

// Writes the archive through `file` and commits it: the old file is replaced
// only once every byte is on disk. On failure the old file is untouched and
// `error` says why.
bool WriteHistoryAtomically(QSaveFile& file, const std::vector<Draw>& archive, QString* error);
// Same, creating the folder of `path` if needed.
bool SaveHistoryFile(const QString& path, const std::vector<Draw>& archive, QString* error);

}  // namespace varneth
