#include "history/history_file.h"

#include "history/draw_calendar.h"
#include "history/history_text_reader.h"

#include <QFile>

#include <charconv>
#include <cstring>

namespace varneth {

HistoryLoad ParseHistory(QByteArrayView contents, const QString& fileName)
{
    HistoryTextReader reader(fileName, contents.size());
    reader.Read(contents);
    return reader.Finish();
}

HistoryLoad LoadHistoryFile(const QString& path)
{
    HistoryLoad result;
    // Unbuffered: the pieces are read straight into the buffer below.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        result.error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    // Refused by its size before a byte is read; counting the bytes read
    // also catches a file that grows, or reports no size.
    const QString tooLarge = QStringLiteral(
                                 "%1: is larger than %2 MB; a history of the most draws it can hold "
                                 "is well under that, so this is not a history file")
                                 .arg(path)
                                 .arg(kMaxHistoryFileBytes / (1024 * 1024));
    const qint64 size = file.size();
    if (size > kMaxHistoryFileBytes) {
        result.error = tooLarge;
        return result;
    }
    // Read in pieces through one small buffer, not into a copy of the whole
    // file: the fresh memory a 1 MB copy takes costs more than the parse.
    // Once the text is found faulty the rest is still read, only to be
    // counted, so that an oversized file is refused as such.
    HistoryTextReader reader(path, size);
    constexpr qint64 kPieceBytes = 64 * 1024;
    QByteArray buffer(kPieceBytes, Qt::Uninitialized);
    qint64 total = 0;
    for (;;) {
        const qint64 got = file.read(buffer.data(), kPieceBytes);
        if (got < 0) {
            result.error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
            return result;
        }
        if (got == 0)
            break;
        total += got;
        if (total > kMaxHistoryFileBytes) {
            result.error = tooLarge;
            return result;
        }
        reader.Read(QByteArrayView(buffer.constData(), got));
    }
    return reader.Finish();
}

QByteArray SerializeHistory(const std::vector<Draw>& archive)
{
    // "32766,2083-10-13,39,38,37,36,35\n" is the longest line: 32 bytes.
    constexpr qsizetype kLongestLine = 32;
    const qsizetype headerLength = static_cast<qsizetype>(std::strlen(kHistoryHeader));
    QByteArray out(headerLength + 1 + static_cast<qsizetype>(archive.size()) * kLongestLine, Qt::Uninitialized);
    char* p = out.data();
    std::memcpy(p, kHistoryHeader, static_cast<std::size_t>(headerLength));
    p += headerLength;
    *p++ = '\n';
    for (std::size_t i = 0; i < archive.size(); ++i) {
        p = std::to_chars(p, p + 5, static_cast<unsigned>(i)).ptr;
        *p++ = ',';
        WriteIsoDate(DrawDateOf(static_cast<DrawIndex>(i)), p);
        p += kIsoDateLength;
        // The numbers by hand: digits_bench writes one in 0.94 ns so, in
        // 1.36 ns with std::to_chars.
        for (const std::uint8_t n : archive[i].numbers) {
            *p++ = ',';
            if (n >= 10)
                *p++ = static_cast<char>('0' + n / 10);
            *p++ = static_cast<char>('0' + n % 10);
        }
        *p++ = '\n';
    }
    out.truncate(p - out.constData());
    return out;
}

}  // namespace varneth
