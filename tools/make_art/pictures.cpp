// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_art/pictures.h"

#include "drawing/palette.h"
#include "tools/make_art/art_drawing.h"

#include <QPainter>

#include <array>

namespace varneth::art {

namespace {

// Paints the title picture and the icon in flat palette colours, back to front, so that later
// shapes cover earlier ones. Texts and balls come from CentredText and DrawBall, while frames,
// rules and sparkles are plain filled rectangles. Antialiasing stays off in both painters, because
// a blended edge would bring in colours that ToIndexed rejects.
QColor C(QRgb colour)
{
    return QColor::fromRgb(colour);
}

// A plus sign, five pixels each way, with its centre on (x, y).
void DrawSparkle(QPainter& painter, int x, int y, QRgb colour)
{
    painter.fillRect(x, y - 2, 1, 5, C(colour));
    painter.fillRect(x - 2, y, 5, 1, C(colour));
}

}  // namespace

QImage PaintTitlePicture()
{
    using namespace Palette;
    QImage picture(246, 155, QImage::Format_RGB32);
    picture.fill(Navy);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Frame: yellow, orange, yellow.
    painter.fillRect(0, 0, 246, 155, C(Yellow));
    // Each smaller rectangle leaves a border of the one before: 2 pixels yellow, 1 orange, 1
    // yellow, then the navy inside.
    painter.fillRect(2, 2, 242, 151, C(Orange));
    painter.fillRect(3, 3, 240, 149, C(Yellow));
    painter.fillRect(4, 4, 238, 147, C(Navy));

    for (const auto& [x, y, colour] : std::array<std::tuple<int, int, QRgb>, 7>{{{16, 16, White},
                                                                                 {228, 20, Cyan},
                                                                                 {30, 70, Cyan},
                                                                                 {214, 66, White},
                                                                                 {120, 88, Gray},
                                                                                 {12, 140, Gray},
                                                                                 {232, 138, Cyan}}}) {
        DrawSparkle(painter, x, y, colour);
    }

    painter.setPen(Qt::NoPen);
    const QPainterPath title = CentredText(QStringLiteral("Varneth"), 40, 123, 47);
    // The shadow goes first, moved 2 right and 2 down, so that the yellow title lies over it.
    painter.setBrush(C(Maroon));
    painter.drawPath(title.translated(2, 2));
    painter.setBrush(C(Yellow));
    painter.drawPath(title);

    const QPainterPath subtitle = CentredText(QStringLiteral("Lottery Analyzer"), 20, 123, 75);
    painter.setBrush(C(Black));
    painter.drawPath(subtitle.translated(1, 1));
    painter.setBrush(C(White));
    painter.drawPath(subtitle);

    painter.fillRect(24, 84, 198, 1, C(Cyan));
    painter.fillRect(24, 86, 198, 1, C(Blue));

    struct Ball {
        int number;
        BallStyle style;
    };
    const std::array<Ball, 5> balls{{
        {5, {Red, Maroon, Black, 14}},
        {12, {Lime, Green, Black, 14}},
        {19, {Yellow, Orange, Black, 14}},
        {27, {Cyan, Blue, Black, 14}},
        {39, {Magenta, Purple, Black, 14}},
    }};
    for (std::size_t i = 0; i < balls.size(); ++i) {
        // Centres fall at 31, 77, 123, 169 and 215, the third on the middle of the 246-pixel
        // width; the second and fourth sit 5 pixels lower.
        const qreal x = 31 + 46 * static_cast<qreal>(i);
        const qreal y = (i % 2 == 0) ? 114 : 119;
        // The shadow is drawn before its ball, which covers part of it.
        painter.setBrush(C(Black));
        painter.drawEllipse(QPointF(x + 2, y + 19), 16, 3);
        DrawBall(painter, QPointF(x, y), 20, balls[i].style, QString::number(balls[i].number));
    }

    painter.setBrush(C(Lime));
    painter.drawPath(CentredText(QStringLiteral("5 of 39"), 11, 123, 148));
    return picture;
}

QImage PaintIcon(int size)
{
    using namespace Palette;
    QImage icon(size, size, QImage::Format_ARGB32);
    // Cleared first, since a new QImage holds undefined pixels and the ball does not reach the
    // corners.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Proportions of the 32-pixel icon: a ball of radius 15.5 with a 13-pixel label.
    const qreal scale = size / 32.0;
    // Rounded to whole pixels: size 16 gives 6.5 and so 7, size 48 gives 19.5 and so 20, size 64
    // gives 26.
    const int labelPixelSize = qRound(13 * scale);
    DrawBall(painter,
             QPointF(size / 2.0, size / 2.0),
             15.5 * scale,
             BallStyle{Red, Maroon, Navy, labelPixelSize},
             QStringLiteral("V"));
    return icon;
}

}  // namespace varneth::art
