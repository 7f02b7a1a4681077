// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading a window's surface in tests: whether a text stands where a window
// draws it, and how many pixels of an area have a colour.

#include "drawing/device_context.h"
#include "drawing/palette.h"
#include "drawing/system_font.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <string_view>

namespace varneth::testing {

// The pixels that an opaque text of `count` characters at (x, y) covers.
inline QRect TextCells(int x, int y, std::string_view text, int count)
{
    const QString cells = SystemFont::Cells(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), count);
    return QRect(x, y, SystemFont::TextWidth(cells), SystemFont::CellHeight);
}

// Whether `surface` shows the first `count` characters of `text` at (x, y)
// in `colour` on LightGray, as a window's TextOut draws them: the expected
// text is drawn on a scratch copy and the covered cells compared.
inline ::testing::AssertionResult ShowsText(const QImage& surface, int x, int y, std::string_view text, int count,
                                            QRgb colour)
{
    QImage expected = surface.copy();
    {
        DeviceContext dc(expected);
        dc.SetBkColor(Palette::LightGray);
        dc.SetTextColor(colour);
        dc.TextOut(x, y, text, count);
    }
    const QRect cells = TextCells(x, y, text, count);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const QRgb seen = surface.pixel(column, row) & 0xFFFFFFu;
            if (seen != (expected.pixel(column, row) & 0xFFFFFFu)) {
                return ::testing::AssertionFailure() << '"' << text << "\" at (" << x << ", " << y << ") differs at ("
                                                     << column << ", " << row << "): 0x" << std::hex << seen;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

inline ::testing::AssertionResult ShowsText(const QImage& surface, int x, int y, std::string_view text, QRgb colour)
{
    return ShowsText(surface, x, y, text, static_cast<int>(text.size()), colour);
}

// How many pixels of `rect` are `colour`, and how many are not.
inline int PixelsOf(const QImage& surface, const QRect& rect, QRgb colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += (surface.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u) ? 1 : 0;
    }
    return count;
}

inline int PixelsOtherThan(const QImage& surface, const QRect& rect, QRgb colour)
{
    return rect.width() * rect.height() - PixelsOf(surface, rect, colour);
}

}  // namespace varneth::testing
