// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"

#include <QByteArray>
#include <QByteArrayView>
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
// which would end the message wherever it is passed on as a C string) and
// bytes that are not UTF-8 written as \xNN, and a long field cut short.
QString ShownField(QByteArrayView field);

// A plain decimal field: digits only (surrounding blanks allowed), at most 9 digits.
std::optional<int> ParseCount(QByteArrayView field);

// The five numbers in numbers[0] .. numbers[4]: each from 1 to 39, none
// twice, stored ascending in `draw`. Returns the fault, or an empty string
// when they make a valid draw.
QString ParseDrawNumbers(const QByteArrayView* numbers, Draw& draw);

// A draw's numbers as a message shows them: "1 2 3 4 5".
QString DrawNumbersText(const Draw& draw);

// The fault of a line with a CR that is not right before its LF, in the
// words of `whose` ("a history's", "a results file's").
QString LoneCarriageReturnFault(const char* whose);

}  // namespace varneth
