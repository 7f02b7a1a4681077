/*
 * Draws text, lines, rectangles and images into a QImage. The pen, brush, two colours and current
 * position are state that persists between calls and shapes the drawing after them; the setters
 * return the previous value so that a caller can put it back. Lines, rectangles and text
 * backgrounds are broken down into filled pixel areas by FillPixels, which clips them to the
 * surface, while glyphs and images go through QPainter.
 */
#include "shell/drawing/device_context.h"

#include "shell/drawing/system_font.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>

namespace varneth {

namespace {

// A dotted pen's pattern: this many pixels on, then as many off.
constexpr int DotRun = 3;

}  // namespace

DeviceContext::DeviceContext(QImage& surface) : surface_(surface) {}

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
    // The length is passed because a string_view need not end in a zero. `count` applies to the
    // decoded text, not to its UTF-8 bytes.
    TextOut(x, y, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), count);
}

void DeviceContext::TextOut(int x, int y, const QString& text, int count)
{
    if (count <= 0) {
        return;
    }
    const QString cells = SystemFont::Cells(text, count);
    // The background comes first, as it would cover the glyphs otherwise. It also wipes whatever
    // stood in these cells, so new text can replace old without clearing.
    FillPixels(x, y, SystemFont::TextWidth(cells), SystemFont::CellHeight, bkColour_);
    QPainter painter(&surface_);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QColor::fromRgb(textColour_));
    SystemFont::Draw(painter, x, y, cells);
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

void DeviceContext::MoveTo(int x, int y) { position_ = QPoint(x, y); }

void DeviceContext::LineTo(int x, int y)
{
    // The position moves before any return, so a line of no length still sets it. As the end pixel
    // is left out, the next line of a chain draws it as its start.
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
    // From (2,5) to (6,5) there are 4 steps, so lastX is 5. Pen width 1 fills x 2 to 5; width 3
    // fills x 1 to 6 and y 4 to 6, the same pixels as stamping the pen at each step.
    if (!dotted && (dx == 0 || dy == 0)) {
        // Axis-aligned solid line: one span, widened by the pen.
        const int lastX = from.x() + (dx == 0 ? 0 : sx * (steps - 1));
        const int lastY = from.y() + (dy == 0 ? 0 : sy * (steps - 1));
        // Splits the pen around its centre so that lo + 1 + hi is the width: 3 gives 1 and 1,
        // while 2 gives 1 and 0, the extra pixel going left and up.
        const int lo = pen_.width / 2;
        const int hi = (pen_.width - 1) / 2;
        const int left = std::min(from.x(), lastX) - lo;
        const int top = std::min(from.y(), lastY) - lo;
        const int right = std::max(from.x(), lastX) + hi;
        const int bottom = std::max(from.y(), lastY) + hi;
        FillPixels(left, top, right - left + 1, bottom - top + 1, pen_.colour);
        return;
    }
    // Bresenham walk over the major axis.
    int px = from.x();
    int py = from.y();
    // `error` decides which axis steps next. From (0,0) to (4,2) it starts at 2, and the walk
    // stamps (0,0), (1,0), (2,1) and (3,1).
    int error = dx - dy;
    for (int i = 0; i < steps; ++i) {
        // Steps 0 to 2 are on, 3 to 5 off, 6 to 8 on again. Gaps are painted in the background
        // colour, not left alone, and the pattern restarts with each line.
        const bool on = !dotted || (i / DotRun) % 2 == 0;
        StampPen(px, py, on ? pen_.colour : bkColour_);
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

// Right and bottom are exclusive. With pen width 1, (10, 10, 20, 15) puts the sides at x 10 and 19
// and y 10 and 14, and the brush fills x 11 to 18 and y 11 to 13.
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
    // A small rectangle may have no inside: at 2 pixels wide with pen width 1, the sides already
    // cover it.
    if (innerRight >= innerLeft && innerBottom >= innerTop) {
        FillPixels(innerLeft, innerTop, innerRight - innerLeft + 1, innerBottom - innerTop + 1, brush_.colour);
    }
    const int outerLeft = left - lo;
    const int outerTop = top - lo;
    const int outerWidth = lastX + hi - outerLeft + 1;
    const int outerHeight = lastY + hi - outerTop + 1;
    const int w = pen_.width;
    FillPixels(outerLeft, outerTop, outerWidth, w, pen_.colour);              // top
    FillPixels(outerLeft, lastY - lo, outerWidth, w, pen_.colour);            // bottom
    FillPixels(outerLeft, outerTop, w, outerHeight, pen_.colour);             // left
    FillPixels(lastX - lo, outerTop, w, outerHeight, pen_.colour);            // right
}

void DeviceContext::BitBlt(int x, int y, const QImage& image)
{
    QPainter painter(&surface_);
    // Source mode replaces the pixels, alpha included, instead of blending the image over them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(x, y, image);
}

void DeviceContext::FillPixels(int left, int top, int width, int height, QRgb colour)
{
    // Clipping must come first, because the loop below writes to raw rows and would run outside
    // the image's memory without it.
    const QRect area = QRect(left, top, width, height).intersected(surface_.rect());
    if (area.isEmpty()) {
        return;
    }
    switch (surface_.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        // These formats store a QRgb per pixel, so rows can be filled directly. Alpha is forced to
        // full, so a colour given as 0x00FF0000 still comes out solid red, and at full alpha the
        // premultiplied format holds the same value.
        const QRgb opaque = colour | 0xFF000000u;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(surface_.scanLine(y));
            // QRect's right edge is inclusive and std::fill's end is not, hence the + 1.
            std::fill(row + area.left(), row + area.right() + 1, opaque);
        }
        break;
    }
    default: {
        // Other formats need their pixels converted, which QPainter does.
        QPainter painter(&surface_);
        painter.fillRect(area, QColor::fromRgb(colour));
        break;
    }
    }
}

void DeviceContext::StampPen(int x, int y, QRgb colour)
{
    // A pen narrower than one pixel still marks one. An even width leans left and up: width 2 at x
    // 5 covers 4 and 5, as the spans in LineTo do.
    const int w = std::max(pen_.width, 1);
    FillPixels(x - w / 2, y - w / 2, w, w, colour);
}

}  // namespace varneth
