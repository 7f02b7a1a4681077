// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/palette.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <string_view>

namespace varneth {

enum class PenStyle { Solid, Dotted };

struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    QRgb colour = Palette::Black;
    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    QRgb colour = Palette::White;
    friend bool operator==(const Brush&, const Brush&) = default;
};

// A device context over a window's persistent client-area surface. Everything drawn stays on
// the surface until drawn over; nothing is erased behind the caller's back. A context holds no
// painter between operations, so several may be open on one surface at once (a handler that
// draws at once makes its own while the paint routine's is still open), and drawing on the
// surface is finished when each call returns.
//
// Pixel rules (aliasing off, integer pixel coordinates, pixel (x, y) is the one whose top-left
// corner is (x, y)):
// - LineTo draws the pixels of the Bresenham line from the current position to (x, y) with the
//   end point itself NOT drawn; a width-1 line from (x, y) to (x, y + 1) sets exactly (x, y).
//   A pen of width w > 1 stamps a w x w square on each of those pixels, covering
//   [p - w/2, p + (w-1)/2] in both axes, so wide lines get square ends and frames get full corners.
//   A dotted pen (width 1) draws 3 pixels on, 3 off, starting on at the current position; the
//   off pixels are filled with the background colour, as an opaque background mode does.
// - Rectangle(l, t, r, b): the outline runs along the columns l and r-1 and the rows t and b-1
//   (the pixels a width-1 pen covers; right and bottom exclusive). A pen of width w covers
//   [edge - w/2, edge + (w-1)/2] across each edge, so the border is centred on the edges. The
//   brush fills every pixel strictly inside the outline. An empty rectangle draws nothing.
// - TextOut(x, y, text, count) draws exactly count characters (blanks past the end of text)
//   with the top-left of the first character cell at (x, y); their cells (advance width x font
//   height) are first filled with the background colour, so only those cells are overwritten.
// - BitBlt copies the image unchanged with its top-left corner at (x, y).
//
// Scale: a surface whose device pixel ratio is s (a whole number; a high-density screen's
// ratio rounded up) holds s x s device pixels per client pixel. Callers keep client
// coordinates; every operation draws at full device resolution what the rules above describe,
// scaled by s: each client pixel the rules name becomes its s x s block, so axis-aligned lines,
// frames, boxes and text cells cover exactly the scaled pixels (a width-3 line is 3s device
// pixels wide). A slanted line is walked at device resolution from the centre block of its
// first pixel to that of its last, with a pen of s times its width. Texts are drawn in the
// font at s times its size, laid out on the scaled cells; bitmaps are scaled without smoothing.
// At ratio 1 all of this is the plain rules above.
class DeviceContext {
public:
    explicit DeviceContext(QImage& surface);
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    QImage& Surface() { return surface_; }
    // Device pixels per client pixel in each direction.
    int Scale() const { return scale_; }

    QRgb SetBkColor(QRgb colour);
    QRgb SetTextColor(QRgb colour);

    void TextOut(int x, int y, std::string_view text, int count);
    void TextOut(int x, int y, const QString& text, int count);

    // Select an object and get back the one it replaces (select that again to restore).
    Pen SelectPen(const Pen& pen);
    Brush SelectBrush(const Brush& brush);
    const Pen& CurrentPen() const { return pen_; }
    const Brush& CurrentBrush() const { return brush_; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    QPoint CurrentPosition() const { return position_; }

    void Rectangle(int left, int top, int right, int bottom);

    void BitBlt(int x, int y, const QImage& image);

    // Limits every later drawing of this context to the pixels of `rect` (a null rect lifts the
    // limit) and returns the previous limit, to select again when done.
    QRect SelectClipRect(const QRect& rect);

private:
    // The client pixels drawing may change, and the same in device pixels.
    QRect DrawableArea() const;
    QRect DrawableDevicePixels() const;
    QRect ToDevice(const QRect& client) const;

    // Fills client pixels (each its scaled block).
    void FillPixels(int left, int top, int width, int height, QRgb colour);
    void FillDevicePixels(const QRect& area, QRgb colour);
    // The Bresenham walk of LineTo at device resolution, stamping the pen.
    void WalkLine(QPoint from, QPoint to);
    // Runs `paint` with a painter that addresses device pixels of the surface.
    template <class Paint>
    void PaintDevicePixels(Paint paint);

    QImage& surface_;
    int scale_ = 1;
    Pen pen_;
    Brush brush_;
    QRgb bkColour_ = Palette::White;
    QRgb textColour_ = Palette::Black;
    QPoint position_{0, 0};
    QRect clip_;
};

}  // namespace varneth
