// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_art/art_palette.h"

#include "drawing/palette.h"

namespace varneth::art {

// Turns a true-colour picture into an indexed one without approximating a colour. PictureColours
// supplies a table, and ToIndexed replaces each pixel by its position in such a table, giving up
// at the first pixel not found.
QList<QRgb> PictureColours()
{
    using namespace Palette;
    return {Black,
            Maroon,
            Green,
            Navy,
            Purple,
            Gray,
            LightGray,
            Red,
            Lime,
            Yellow,
            Blue,
            Magenta,
            Cyan,
            White,
            Orange,
            Violet};
}

std::optional<QImage> ToIndexed(const QImage& picture, const QList<QRgb>& colours)
{
    // The row cast below relies on one QRgb per pixel, alpha included; pixels of a format without
    // alpha come out opaque.
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(colours);
    for (int y = 0; y < source.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // Fully transparent pixels all mean the same thing, whatever colour they carry.
            const QRgb pixel = qAlpha(row[x]) == 0 ? qRgba(0, 0, 0, 0) : row[x];
            // The match is exact, so a blended shade outside the table fails, and a transparent
            // pixel passes only if colours holds qRgba(0, 0, 0, 0).
            const auto index = colours.indexOf(pixel);
            if (index < 0) {
                return std::nullopt;
            }
            out[x] = static_cast<uchar>(index);
        }
    }
    return indexed;
}

}  // namespace varneth::art
