#pragma once

#include "history/draw.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

namespace varneth {

// The pieces of a draw's CSV line that the history file and an import of
// draw results share, with the same words for the same faults.

// "FILE, line N: WHAT".
QString LineError(const QString& fileName, int line, const QString& what);

// The field without the blanks (spaces, tabs, CR, LF) around it; no copy.
QByteArrayView TrimmedField(QByteArrayView field);

// A field as a message quotes it: trimmed, control bytes (a NUL above all,
// which would end the message wherever it is passed on as a C string)
// written as \xNN, and a long field cut short.
QString ShownField(QByteArrayView field);

// A plain decimal field: digits only (surrounding blanks allowed), at most 9 digits.
std::optional<int> ParseCount(QByteArrayView field);

// The five numbers in numbers[0] .. numbers[4]: each from 1 to 39, none
// twice, stored ascending in `draw`. Returns the fault, or an empty string
// when they make a valid draw.
QString ParseDrawNumbers(const QByteArrayView* numbers, Draw& draw);
// The same for fields[first] .. fields[first + 4].
QString ParseDrawNumbers(const QList<QByteArray>& fields, qsizetype first, Draw& draw);

// Splits a whole CSV text into lines: a leading byte-order mark, CR before
// LF and trailing blank lines dropped.
QList<QByteArray> SplitCsvLines(const QByteArray& contents);

}  // namespace varneth
