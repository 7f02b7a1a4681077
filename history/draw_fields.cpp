#include "history/draw_fields.h"

#include <algorithm>

namespace varneth {

QString LineError(const QString& fileName, int line, const QString& what)
{
    return QStringLiteral("%1, line %2: %3").arg(fileName).arg(line).arg(what);
}

std::optional<int> ParseCount(QByteArrayView field)
{
    const QByteArray trimmed = field.toByteArray().trimmed();
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : trimmed) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

QString ParseDrawNumbers(const QList<QByteArray>& fields, qsizetype first, Draw& draw)
{
    for (int place = 0; place < 5; ++place) {
        const auto number = ParseCount(fields[first + place]);
        if (!number) {
            return QStringLiteral("number %1 \"%2\" is not a number")
                .arg(place + 1).arg(QString::fromUtf8(fields[first + place].trimmed()));
        }
        if (*number < kLowestNumber || *number > kHighestNumber)
            return QStringLiteral("number %1 is %2, outside 1 to 39").arg(place + 1).arg(*number);
        draw.numbers[place] = static_cast<std::uint8_t>(*number);
    }
    std::sort(draw.numbers.begin(), draw.numbers.end());
    const auto repeated = std::adjacent_find(draw.numbers.begin(), draw.numbers.end());
    if (repeated != draw.numbers.end())
        return QStringLiteral("the number %1 appears twice in one draw").arg(*repeated);
    return {};
}

QList<QByteArray> SplitCsvLines(const QByteArray& contents)
{
    QByteArray text = contents;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    QList<QByteArray> lines = text.split('\n');
    for (auto& line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // A final newline leaves one empty piece; trailing blank lines are harmless.
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

}  // namespace varneth
