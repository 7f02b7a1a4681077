// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace varneth {

// A file of draw results to import, read and checked on its own, before any
// history is looked at: header "date,n1,n2,n3,n4,n5" or the history file's
// own "index,date,n1,...,n5" (the index is then checked against the date),
// its names matched without regard to case and blanks; ISO dates, five
// numbers in any order, rows in any order; fields in double quotes or not;
// UTF-8 with or without a byte-order mark, lines ended by LF or CR LF.
// Read in one pass, without a copy of each line.
struct ResultRow {
    int line = 0;  // 1-based, the header being line 1
    DrawIndex index = 0;
    Draw draw;
};

struct ResultsFile {
    QString fileName;  // labels the messages
    // One row a draw, in the file's order; a draw given twice with the same
    // numbers is kept once, from its first line.
    std::vector<ResultRow> rows;
    // Set when refused: which file, which line and what is wrong, ending
    // with "nothing was imported".
    QString refusal;

    bool Refused() const { return !refusal.isEmpty(); }
};

// The words every refused import ends with.
QString ImportRefusal(const QString& fault);

ResultsFile ParseResults(QByteArrayView text, const QString& fileName);
// The same for the file at `path`, read as the history is: in pieces, and
// refused when larger than a history file may be (by its size before it is
// read, by the bytes read for a pipe or a device), or a folder.
ResultsFile ReadResultsFile(const QString& path);

}  // namespace varneth
