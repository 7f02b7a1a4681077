#pragma once

#include "shell/drawing/device_context.h"
#include "shell/drawing/palette.h"
#include "shell/drawing/system_font.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <string_view>

namespace varneth::testing {

// The pixels that an opaque text of count characters at (x, y) covers.
inline QRect TextCells(int x, int y, std::string_view text, int count)
{
    const QString cells = SystemFont::Cells(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), count);
    return QRect(x, y, SystemFont::TextWidth(cells), SystemFont::CellHeight);
}

// Whether `surface` shows `text` at (x, y) in `colour` on LightGray: the
// expected text is drawn on a scratch copy and the covered cells compared.
inline bool ShowsText(const QImage& surface, int x, int y, std::string_view text, int count, QRgb colour)
{
    QImage expected = surface.copy();
    {
        DeviceContext dc(expected);
        dc.SetBkColor(Palette::LightGray);
        dc.SetTextColor(colour);
        dc.TextOut(x, y, text, count);
    }
    const QRect cells = TextCells(x, y, text, count);
    return surface.copy(cells) == expected.copy(cells);
}

// How many pixels of `rect` are not `colour`.
inline int PixelsOtherThan(const QImage& surface, const QRect& rect, QRgb colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += surface.pixel(x, y) != colour ? 1 : 0;
    }
    return count;
}

}  // namespace varneth::testing
