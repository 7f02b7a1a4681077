// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_art/bmp4_writer.h"

#include <QByteArray>
#include <QFile>

#include <cstdint>

namespace varneth::art {

namespace {

// Builds a 16-colour bitmap file in memory and writes it in one go. The two Put helpers append the
// header numbers lowest byte first, as the format requires on any host. WriteBmp4 computes the
// sizes before the first byte goes out, since the header holds them, then adds the colour table
// and packs two pixels into each byte.
void PutU16(QByteArray& out, std::uint32_t value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(QByteArray& out, std::uint32_t value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

}  // namespace

bool WriteBmp4(const QImage& indexed, const QString& path)
{
    if (indexed.format() != QImage::Format_Indexed8 || indexed.colorCount() > 16) {
        return false;
    }
    const auto width = static_cast<std::uint32_t>(indexed.width());
    const auto height = static_cast<std::uint32_t>(indexed.height());
    // Rows are rounded up to whole groups of 4 bytes: 246 pixels need 984 bits, which takes 31
    // groups, so 124 bytes.
    const std::uint32_t rowBytes = ((width * 4 + 31) / 32) * 4;
    constexpr std::uint32_t headerBytes = 14 + 40 + 16 * 4;
    const std::uint32_t imageBytes = rowBytes * height;

    QByteArray out;
    out.append("BM");
    PutU32(out, headerBytes + imageBytes);
    PutU32(out, 0);
    PutU32(out, headerBytes);
    PutU32(out, 40);  // BITMAPINFOHEADER
    PutU32(out, width);
    PutU32(out, height);
    PutU16(out, 1);
    PutU16(out, 4);
    PutU32(out, 0);  // no compression
    PutU32(out, imageBytes);
    PutU32(out, 2835);  // 72 dpi
    PutU32(out, 2835);
    PutU32(out, 16);
    PutU32(out, 16);
    // The table has 16 entries whatever the image holds, because headerBytes counts on 64 bytes
    // here; spare entries are black.
    for (int i = 0; i < 16; ++i) {
        const QRgb colour = i < indexed.colorCount() ? indexed.color(i) : 0;
        out.append(static_cast<char>(qBlue(colour)));
        out.append(static_cast<char>(qGreen(colour)));
        out.append(static_cast<char>(qRed(colour)));
        out.append('\0');
    }
    for (int y = indexed.height() - 1; y >= 0; --y) {  // bottom-up rows
        const uchar* row = indexed.constScanLine(y);
        QByteArray packed(static_cast<qsizetype>(rowBytes), '\0');
        for (int x = 0; x < indexed.width(); ++x) {
            const auto nibble = static_cast<char>(row[x] & 0x0F);
            // The left pixel of a pair takes the high half: indices 3 and 10 give 0x3A. The OR
            // relies on the zero fill above.
            packed[x / 2] = static_cast<char>(packed[x / 2] | (x % 2 == 0 ? nibble << 4 : nibble));
        }
        out.append(packed);
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size();
}

}  // namespace varneth::art
