// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/device_context.h"

#include "drawing/system_font.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace varneth {

namespace {

// A dotted pen's pattern: this many pixels on, then as many off.
constexpr int DotRun = 3;

}  // namespace

DeviceContext::DeviceContext(QImage& surface)
    : surface_(surface), scale_(std::max(1, static_cast<int>(std::lround(surface.devicePixelRatio()))))
{
}

QRgb DeviceContext::SetBkColor(QRgb colour)
{
    const QRgb previous = bkColour_;
    bkColour_ = colour;
    return previous;
}

QRgb DeviceContext::SetTextColor(QRgb colour)
{
    const QRgb previous = textColour_;
    textColour_ = colour;
    return previous;
}

void DeviceContext::TextOut(int x, int y, std::string_view text, int count)
{
    TextOut(x, y, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), count);
}

void DeviceContext::TextOut(int x, int y, const QString& text, int count)
{
    if (count <= 0) {
        return;
    }
    const QString cells = SystemFont::Cells(text, count);
    FillPixels(x, y, SystemFont::TextWidth(cells), SystemFont::CellHeight, bkColour_);
    PaintDevicePixels([&](QPainter& painter) {
        painter.setClipRect(DrawableDevicePixels());
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(QColor::fromRgb(textColour_));
        SystemFont::Draw(painter, x * scale_, y * scale_, cells, scale_);
    });
}

Pen DeviceContext::SelectPen(const Pen& pen)
{
    const Pen previous = pen_;
    pen_ = pen;
    return previous;
}

Brush DeviceContext::SelectBrush(const Brush& brush)
{
    const Brush previous = brush_;
    brush_ = brush;
    return previous;
}

void DeviceContext::MoveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void DeviceContext::LineTo(int x, int y)
{
    const QPoint from = position_;
    position_ = QPoint(x, y);
    const int dx = std::abs(x - from.x());
    const int dy = std::abs(y - from.y());
    const int sx = x > from.x() ? 1 : -1;
    const int sy = y > from.y() ? 1 : -1;
    const int steps = std::max(dx, dy);  // pixels drawn: the end point is left out
    if (steps == 0) {
        return;
    }
    const bool dotted = pen_.style == PenStyle::Dotted;
    if (!dotted && (dx == 0 || dy == 0)) {
        // Axis-aligned solid line: one span, widened by the pen.
        const int lastX = from.x() + (dx == 0 ? 0 : sx * (steps - 1));
        const int lastY = from.y() + (dy == 0 ? 0 : sy * (steps - 1));
        const int lo = pen_.width / 2;
        const int hi = (pen_.width - 1) / 2;
        const int left = std::min(from.x(), lastX) - lo;
        const int top = std::min(from.y(), lastY) - lo;
        const int right = std::max(from.x(), lastX) + hi;
        const int bottom = std::max(from.y(), lastY) + hi;
        FillPixels(left, top, right - left + 1, bottom - top + 1, pen_.colour);
        return;
    }
    WalkLine(from, position_);
}

void DeviceContext::WalkLine(QPoint from, QPoint to)
{
    // Client pixel p stands for the device pixels s*p .. s*p + s-1; the walk runs between the
    // middle ones of the first and the last client pixel drawn, so that a pen stamped there
    // covers exactly the scaled stamp of the client rules.
    const int s = scale_;
    const int middle = s / 2;
    const int dx = std::abs(to.x() - from.x()) * s;
    const int dy = std::abs(to.y() - from.y()) * s;
    const int sx = to.x() > from.x() ? 1 : -1;
    const int sy = to.y() > from.y() ? 1 : -1;
    // s * (client pixels - 1) + 1 device steps: the end point's block stays undrawn.
    const int steps = std::max(dx, dy) - (s - 1);
    const int width = std::max(pen_.width, 1);
    const int stampSize = s * width;
    const int stampOffset = middle + s * (width / 2);
    const bool dotted = pen_.style == PenStyle::Dotted;
    int px = from.x() * s + middle;
    int py = from.y() * s + middle;
    int error = dx - dy;
    for (int i = 0; i < steps; ++i) {
        const bool on = !dotted || (i / (DotRun * s)) % 2 == 0;
        FillDevicePixels(QRect(px - stampOffset, py - stampOffset, stampSize, stampSize), on ? pen_.colour : bkColour_);
        const int doubled = 2 * error;
        if (doubled > -dy) {
            error -= dy;
            px += sx;
        }
        if (doubled < dx) {
            error += dx;
            py += sy;
        }
    }
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top) {
        return;
    }
    const int lo = pen_.width / 2;
    const int hi = (pen_.width - 1) / 2;
    const int lastX = right - 1;
    const int lastY = bottom - 1;
    // Inside first, then the four sides over it.
    const int innerLeft = left + hi + 1;
    const int innerTop = top + hi + 1;
    const int innerRight = lastX - lo - 1;
    const int innerBottom = lastY - lo - 1;
    if (innerRight >= innerLeft && innerBottom >= innerTop) {
        FillPixels(innerLeft, innerTop, innerRight - innerLeft + 1, innerBottom - innerTop + 1, brush_.colour);
    }
    const int outerLeft = left - lo;
    const int outerTop = top - lo;
    const int outerWidth = lastX + hi - outerLeft + 1;
    const int outerHeight = lastY + hi - outerTop + 1;
    const int w = pen_.width;
    FillPixels(outerLeft, outerTop, outerWidth, w, pen_.colour);    // top
    FillPixels(outerLeft, lastY - lo, outerWidth, w, pen_.colour);  // bottom
    FillPixels(outerLeft, outerTop, w, outerHeight, pen_.colour);   // left
    FillPixels(lastX - lo, outerTop, w, outerHeight, pen_.colour);  // right
}

void DeviceContext::BitBlt(int x, int y, const QImage& image)
{
    PaintDevicePixels([&](QPainter& painter) {
        painter.setClipRect(DrawableDevicePixels());
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (scale_ == 1) {
            painter.drawImage(x, y, image);
            return;
        }
        // Each picture pixel becomes its block: the painter scales without smoothing unless told to.
        painter.drawImage(QRect(x * scale_, y * scale_, image.width() * scale_, image.height() * scale_), image);
    });
}

QRect DeviceContext::SelectClipRect(const QRect& rect)
{
    const QRect previous = clip_;
    clip_ = rect;
    return previous;
}

QRect DeviceContext::DrawableArea() const
{
    const QRect client(0, 0, surface_.width() / scale_, surface_.height() / scale_);
    return clip_.isNull() ? client : clip_.intersected(client);
}

QRect DeviceContext::DrawableDevicePixels() const
{
    return ToDevice(DrawableArea());
}

QRect DeviceContext::ToDevice(const QRect& client) const
{
    if (scale_ == 1) {
        return client;
    }
    return QRect(client.x() * scale_, client.y() * scale_, client.width() * scale_, client.height() * scale_);
}

void DeviceContext::FillPixels(int left, int top, int width, int height, QRgb colour)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    FillDevicePixels(ToDevice(QRect(left, top, width, height)), colour);
}

void DeviceContext::FillDevicePixels(const QRect& pixels, QRgb colour)
{
    const QRect area = pixels.intersected(DrawableDevicePixels());
    if (area.isEmpty()) {
        return;
    }
    switch (surface_.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        const QRgb opaque = colour | 0xFF000000u;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(surface_.scanLine(y));
            std::fill(row + area.left(), row + area.right() + 1, opaque);
        }
        break;
    }
    default:
        PaintDevicePixels([&](QPainter& painter) { painter.fillRect(area, QColor::fromRgb(colour)); });
        break;
    }
}

template <class Paint>
void DeviceContext::PaintDevicePixels(Paint paint)
{
    if (scale_ == 1) {
        QPainter painter(&surface_);
        paint(painter);
        return;
    }
    // The surface's own pixels seen at ratio 1, so that the painter addresses device pixels.
    QImage pixels(surface_.bits(), surface_.width(), surface_.height(), surface_.bytesPerLine(), surface_.format());
    pixels.setColorTable(surface_.colorTable());
    QPainter painter(&pixels);
    paint(painter);
}

}  // namespace varneth
