// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw_calendar.h"
#include "history/history_file.h"
#include "history/text_pieces.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <vector>

namespace varneth {

// Reads a history file's text piece by piece as it comes from the disk, so a
// load never holds the whole text: only the draws are kept. A piece may end
// anywhere, even inside a line or a line end. Any fault rejects the whole
// history: nothing is half-read.
// The index and date a line of draw `index` starts with, the date's text
// as two words: "YYYY-MM-" and "DD".
struct PlainLineStart {
    unsigned index = 0;
    std::uint64_t yearAndMonth = 0;
    std::uint16_t day = 0;
};

class HistoryTextReader {
public:
    // `fileName` only labels the messages; `expectedBytes`, the text's size
    // if known, sizes the archive once.
    HistoryTextReader(QString fileName, qsizetype expectedBytes);

    // Reads the next piece of the text. False once the text is found faulty;
    // the pieces after that need not be given.
    bool Read(QByteArrayView piece);
    // The text has ended: the history, or what is wrong with it.
    HistoryLoad Finish();

private:
    // Whole lines, each ended by LF, but for the text's last line.
    bool ReadLines(QByteArrayView text);
    // After a draw is taken: the date the next one must have.
    void FollowDate();
    // plainStart_'s date from nextDate_.
    void WritePlainDate();

    bool Fail(QString error);
    bool FailIfUtf16();

    QString fileName_;
    TextPieces pieces_;
    bool headerSeen_ = false;
    int firstBlankLine_ = 0;
    int lineNumber_ = 0;
    std::vector<Draw> archive_;
    DrawDate nextDate_ = DrawDateOf(0);  // the date of draw archive_.size()
    PlainLineStart plainStart_;          // the same, as a line written by the program shows it
    QString error_;
};

}  // namespace varneth
