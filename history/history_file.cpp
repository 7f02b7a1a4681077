#include "history/history_file.h"

#include "history/draw_calendar.h"
#include "history/draw_fields.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace varneth {
namespace {

// Text that is not UTF-8 or ASCII at all: UTF-16 starts with its byte-order
// mark, or without one has a NUL beside the header's first letter.
bool LooksLikeUtf16(QByteArrayView text)
{
    if (text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF"))
        return true;
    return text.size() >= 2 && ((text[0] == '\0') != (text[1] == '\0'));
}

constexpr int kFieldCount = 7;

// Splits a line at its commas into `fields` in one pass over its bytes;
// returns how many fields the line has, or 0 if it holds a CR.
int SplitFields(QByteArrayView line, std::array<QByteArrayView, kFieldCount>& fields)
{
    int count = 0;
    qsizetype start = 0;
    for (qsizetype at = 0; at < line.size(); ++at) {
        const char c = line[at];
        if (c == '\r')
            return 0;
        if (c != ',')
            continue;
        if (count < kFieldCount)
            fields[count] = line.sliced(start, at - start);
        ++count;
        start = at + 1;
    }
    if (count < kFieldCount)
        fields[count] = line.sliced(start);
    return count + 1;
}

constexpr const char* kLoneCarriageReturn = "the line ends in a CR alone; a history's lines end in LF or CR LF";

// Reads the draw of one line, or says what is wrong with it.
std::optional<Draw> ParseDrawLine(QByteArrayView line, int expectedIndex, QString* fault)
{
    std::array<QByteArrayView, kFieldCount> fields;
    const int fieldCount = SplitFields(line, fields);
    if (fieldCount == 0) {
        *fault = QString::fromLatin1(kLoneCarriageReturn);
        return std::nullopt;
    }
    if (fieldCount != kFieldCount) {
        *fault = QStringLiteral("expected 7 fields (index,date,n1..n5), found %1").arg(fieldCount);
        return std::nullopt;
    }
    const auto index = ParseCount(fields[0]);
    if (!index) {
        *fault = QStringLiteral("the index \"%1\" is not a number").arg(ShownField(fields[0]));
        return std::nullopt;
    }
    if (*index != expectedIndex) {
        *fault = QStringLiteral("index %1 is out of sequence; expected %2").arg(*index).arg(expectedIndex);
        return std::nullopt;
    }
    char expectedDate[kIsoDateLength];
    WriteIsoDate(DrawDateOf(static_cast<DrawIndex>(expectedIndex)), expectedDate);
    const QByteArrayView date = TrimmedField(fields[1]);
    if (date != QByteArrayView(expectedDate, kIsoDateLength)) {
        *fault = QStringLiteral("the date \"%1\" is not the date of draw %2 (%3)")
                     .arg(ShownField(date))
                     .arg(expectedIndex)
                     .arg(QLatin1String(expectedDate, kIsoDateLength));
        return std::nullopt;
    }
    Draw draw;
    *fault = ParseDrawNumbers(fields.data() + 2, draw);
    if (!fault->isEmpty())
        return std::nullopt;
    return draw;
}

// The line at `at` if it is in the form the program writes, "index,date,
// n1,n2,n3,n4,n5" without blanks and ended by LF or CR LF, and a valid next
// draw; `at` then moves past its line end. Anything else is left to
// ParseDrawLine, which accepts blanks around the fields and says what is
// wrong. Nearly every line takes this path, which reads its bytes once.
std::optional<Draw> ReadPlainDrawLine(QByteArrayView text, qsizetype& at, int expectedIndex)
{
    const char* p = text.data() + at;
    const char* const end = text.data() + text.size();
    // A number of 1 to `maxDigits` digits and the byte after it, which is consumed.
    const auto number = [&p, end](int maxDigits, char* after) {
        int value = 0;
        int digits = 0;
        while (p < end && *p >= '0' && *p <= '9' && digits < maxDigits) {
            value = value * 10 + (*p++ - '0');
            ++digits;
        }
        if (digits == 0 || p == end)
            return -1;
        *after = *p++;
        return value;
    };
    char after = 0;
    if (number(5, &after) != expectedIndex || after != ',')
        return std::nullopt;
    // The date "YYYY-MM-DD" as three numbers, compared with the draw's own.
    if (end - p <= kIsoDateLength || p[4] != '-' || p[7] != '-' || p[kIsoDateLength] != ',')
        return std::nullopt;
    const auto digits = [p](int from, int count) {
        int value = 0;
        for (int k = from; k < from + count; ++k) {
            if (p[k] < '0' || p[k] > '9')
                return -1;
            value = value * 10 + (p[k] - '0');
        }
        return value;
    };
    const DrawDate expected = DrawDateOf(static_cast<DrawIndex>(expectedIndex));
    if (digits(0, 4) != expected.year || digits(5, 2) != expected.month || digits(8, 2) != expected.day)
        return std::nullopt;
    p += kIsoDateLength + 1;
    // Five distinct numbers, collected as bits and read back in ascending order.
    std::uint64_t seen = 0;
    for (int place = 0; place < 5; ++place) {
        const int n = number(2, &after);
        if (n < kLowestNumber || n > kHighestNumber || ((seen >> n) & 1))
            return std::nullopt;
        if (place < 4 ? after != ',' : after != '\n' && !(after == '\r' && p < end && *p++ == '\n'))
            return std::nullopt;
        seen |= std::uint64_t{1} << n;
    }
    Draw draw;
    for (auto& place : draw.numbers) {
        place = static_cast<std::uint8_t>(std::countr_zero(seen));
        seen &= seen - 1;
    }
    at = p - text.data();
    return draw;
}

}  // namespace

HistoryLoad ParseHistory(QByteArrayView contents, const QString& fileName)
{
    HistoryLoad result;
    if (LooksLikeUtf16(contents)) {
        result.error =
            QStringLiteral("%1: the file is UTF-16 text; a history is plain ASCII or UTF-8 text").arg(fileName);
        return result;
    }
    QByteArrayView text = contents;
    if (text.startsWith("\xEF\xBB\xBF"))
        text = text.sliced(3);

    // One pass over the text, a line at a time, without copying it. Blank
    // lines may end the file; one followed by more draws is a damaged line.
    std::vector<Draw> archive;
    archive.reserve(static_cast<std::size_t>(std::min<qsizetype>(text.size() / 26 + 1, kMaxDrawCount)));
    bool headerSeen = false;
    int firstBlankLine = 0;
    int lineNumber = 0;
    for (qsizetype at = 0; at < text.size();) {
        if (headerSeen && firstBlankLine == 0 && archive.size() < static_cast<std::size_t>(kMaxDrawCount)) {
            if (const auto draw = ReadPlainDrawLine(text, at, static_cast<int>(archive.size()))) {
                archive.push_back(*draw);
                ++lineNumber;
                continue;
            }
        }
        const void* newline = std::memchr(text.data() + at, '\n', static_cast<std::size_t>(text.size() - at));
        const qsizetype end = newline ? static_cast<const char*>(newline) - text.data() : text.size();
        QByteArrayView line = text.sliced(at, end - at);
        at = end + 1;
        ++lineNumber;
        if (line.endsWith('\r'))
            line.chop(1);
        // A data line's CR is found as it is split.
        if ((!headerSeen || firstBlankLine != 0) && line.contains('\r')) {
            result.error = LineError(fileName, lineNumber, QString::fromLatin1(kLoneCarriageReturn));
            return result;
        }
        if (TrimmedField(line).isEmpty()) {
            if (firstBlankLine == 0)
                firstBlankLine = lineNumber;
            continue;
        }
        if (!headerSeen) {
            if (firstBlankLine != 0 || TrimmedField(line) != kHistoryHeader) {
                result.error = LineError(
                    fileName, 1, QStringLiteral("missing or wrong header; expected \"%1\"").arg(kHistoryHeader));
                return result;
            }
            headerSeen = true;
            continue;
        }
        if (firstBlankLine != 0) {
            result.error =
                LineError(fileName, firstBlankLine, QStringLiteral("expected 7 fields (index,date,n1..n5), found 1"));
            return result;
        }
        const int expectedIndex = static_cast<int>(archive.size());
        if (expectedIndex >= kMaxDrawCount) {
            result.error =
                LineError(fileName,
                          lineNumber,
                          QStringLiteral("more than %1 draws; the history cannot hold more").arg(kMaxDrawCount));
            return result;
        }
        QString fault;
        const std::optional<Draw> draw = ParseDrawLine(line, expectedIndex, &fault);
        if (!draw) {
            result.error = LineError(fileName, lineNumber, fault);
            return result;
        }
        archive.push_back(*draw);
    }

    if (!headerSeen) {
        result.error =
            QStringLiteral("%1: the file is empty; expected the header \"%2\"").arg(fileName, kHistoryHeader);
        return result;
    }
    if (archive.size() < static_cast<std::size_t>(kRingSize)) {
        result.error = QStringLiteral("%1: holds %2 draws; a history needs at least %3")
                           .arg(fileName)
                           .arg(archive.size())
                           .arg(kRingSize);
        return result;
    }
    result.store = DrawStore::FromArchive(std::move(archive));
    return result;
}

HistoryLoad LoadHistoryFile(const QString& path)
{
    HistoryLoad result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    // Refused by its size before a byte is read; reading one byte past the
    // limit also catches a file that grows, or reports no size.
    const QString tooLarge = QStringLiteral(
                                 "%1: is larger than %2 MB; a history of the most draws it can hold "
                                 "is well under that, so this is not a history file")
                                 .arg(path)
                                 .arg(kMaxHistoryFileBytes / (1024 * 1024));
    if (file.size() > kMaxHistoryFileBytes) {
        result.error = tooLarge;
        return result;
    }
    const QByteArray contents = file.read(kMaxHistoryFileBytes + 1);
    if (contents.size() > kMaxHistoryFileBytes) {
        result.error = tooLarge;
        return result;
    }
    if (file.error() != QFileDevice::NoError) {
        result.error = QStringLiteral("%1: cannot be read: %2").arg(path, file.errorString());
        return result;
    }
    return ParseHistory(contents, path);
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
        char digits[5];
        int length = 0;
        for (auto value = static_cast<unsigned>(i); length == 0 || value > 0; value /= 10)
            digits[length++] = static_cast<char>('0' + value % 10);
        while (length > 0)
            *p++ = digits[--length];
        *p++ = ',';
        WriteIsoDate(DrawDateOf(static_cast<DrawIndex>(i)), p);
        p += kIsoDateLength;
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
