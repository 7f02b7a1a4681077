// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/draw_fields.h"

#include <algorithm>
#include <charconv>

namespace varneth {

QString LineError(const QString& fileName, int line, const QString& what)
{
    return QStringLiteral("%1, line %2: %3").arg(fileName).arg(line).arg(what);
}

QByteArrayView TrimmedField(QByteArrayView field)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && blank(field[begin]))
        ++begin;
    while (end > begin && blank(field[end - 1]))
        --end;
    return field.sliced(begin, end - begin);
}

namespace {

// The length of the well-formed UTF-8 sequence that starts `text`, or 0.
qsizetype Utf8SequenceLength(QByteArrayView text)
{
    const auto byte = [&text](qsizetype at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(0);
    qsizetype length = 0;
    unsigned char low = 0x80;  // the second byte's range, narrowed against overlong forms and surrogates
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (qsizetype at = 2; at < length; ++at) {
        if (byte(at) < 0x80 || byte(at) > 0xBF)
            return 0;
    }
    return length;
}

void AppendHex(QByteArray& text, unsigned char byte)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    text += "\\x";
    text += kHex[byte >> 4];
    text += kHex[byte & 0xF];
}

}  // namespace

QString ShownField(QByteArrayView field)
{
    constexpr qsizetype kShownBytes = 40;
    const QByteArrayView trimmed = TrimmedField(field);
    const QByteArrayView shown = trimmed.first(std::min(trimmed.size(), kShownBytes));
    QByteArray text;
    for (qsizetype at = 0; at < shown.size();) {
        const auto byte = static_cast<unsigned char>(shown[at]);
        if (byte >= 0x80) {
            // Whole characters as they are; a byte that is not part of one
            // (Latin-1 text, a character cut at the 40th byte) as \xNN.
            const qsizetype length = Utf8SequenceLength(shown.sliced(at));
            if (length > 0) {
                text += shown.sliced(at, length);
                at += length;
                continue;
            }
            AppendHex(text, byte);
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendHex(text, byte);
        } else {
            text += static_cast<char>(byte);
        }
        ++at;
    }
    if (shown.size() < trimmed.size())
        text += "...";
    return QString::fromUtf8(text);
}

std::optional<int> ParseCount(QByteArrayView field)
{
    const QByteArrayView trimmed = TrimmedField(field);
    if (trimmed.isEmpty() || trimmed.size() > 9)
        return std::nullopt;
    // Unsigned: from_chars then takes no sign, only digits. As fast as the
    // hand loop it replaced: digits_bench parses a field in 8.8 ns against
    // 8.5 ns, less than the same benchmark varies from run to run.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(trimmed.begin(), trimmed.end(), value);
    if (error != std::errc() || end != trimmed.end())
        return std::nullopt;
    return static_cast<int>(value);
}

QString ParseDrawNumbers(const QByteArrayView* numbers, Draw& draw)
{
    for (int place = 0; place < 5; ++place) {
        const auto number = ParseCount(numbers[place]);
        if (!number)
            return QStringLiteral("number %1 \"%2\" is not a number").arg(place + 1).arg(ShownField(numbers[place]));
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

QString DrawNumbersText(const Draw& draw)
{
    QString text;
    for (const auto n : draw.numbers) {
        if (!text.isEmpty())
            text += QLatin1Char(' ');
        text += QString::number(n);
    }
    return text;
}

QString LoneCarriageReturnFault(const char* whose)
{
    return QStringLiteral("the line ends in a CR alone; %1 lines end in LF or CR LF").arg(QLatin1String(whose));
}

}  // namespace varneth
