// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/primitives.h"

#include <algorithm>

namespace varneth {

void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width, QRgb colour)
{
    const Pen kept = dc.SelectPen(Pen{style, width, colour});
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectPen(kept);
}

void DrawBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, QRgb colour)
{
    const Pen keptPen = dc.SelectPen(Pen{PenStyle::Solid, width, colour});
    const Brush keptBrush = dc.SelectBrush(Brush{Palette::LightGray});
    dc.Rectangle(left, top, right, bottom);
    dc.SelectBrush(keptBrush);
    dc.SelectPen(keptPen);
}

void DrawFrame(DeviceContext& dc, int x1, int y1, int x2, int y2, int width, QRgb colour)
{
    const Pen kept = dc.SelectPen(Pen{PenStyle::Solid, width, colour});
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y1);
    dc.LineTo(x2, y2);
    dc.LineTo(x1, y2);
    dc.LineTo(x1, y1);
    dc.SelectPen(kept);
}

void DrawBitmap(DeviceContext& dc, int x, int y, const QImage& bitmap)
{
    dc.BitBlt(x, y, bitmap);
}

void DrawText(DeviceContext& dc, int x, int y, std::string_view text, int count)
{
    dc.TextOut(x, y, text, count);
}

void DrawText(DeviceContext& dc, int x, int y, std::string_view text)
{
    dc.TextOut(x, y, text, static_cast<int>(text.size()));
}

}  // namespace varneth
