// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/make_art/art_drawing.h"

#include "drawing/palette.h"
#include "drawing/system_font.h"

#include <QBrush>
#include <QList>
#include <QRawFont>

namespace varneth::art {

// Builds text as a filled outline and draws a lottery ball from flat ellipses with such a text on
// top. CentredText lays the glyphs out from x = 0 and sums their advances, so the width is known
// only after the last glyph; DrawBall calls it for the label.
QPainterPath CentredText(const QString& text, int pixelSize, qreal centreX, qreal baseline)
{
    QRawFont face = SystemFont::Face();
    face.setPixelSize(pixelSize);
    const QList<quint32> glyphs = face.glyphIndexesForString(text);
    const QList<QPointF> advances = face.advancesForGlyphIndexes(glyphs);
    QPainterPath path;
    qreal x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        path.addPath(face.pathForGlyph(glyphs[i]).translated(x, 0));
        x += advances[i].x();
    }
    // A text 30 wide centred on 123 starts at 123 - 15 = 108.
    return path.translated(centreX - x / 2, baseline);
}

// Leaves the painter without a pen and with the label colour as its brush.
void DrawBall(QPainter& painter, QPointF centre, qreal radius, const BallStyle& style, const QString& label)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(style.shade));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(QColor::fromRgb(style.body));
    painter.drawEllipse(centre - QPointF(radius * 0.12, radius * 0.12), radius * 0.84, radius * 0.84);

    const qreal disc = radius * 0.52;
    painter.setBrush(QColor::fromRgb(Palette::White));
    painter.drawEllipse(centre, disc, disc);
    painter.drawEllipse(centre - QPointF(radius * 0.55, radius * 0.58), radius * 0.16, radius * 0.11);

    const QRawFont& face = SystemFont::Face();
    // Cap height is scaled from the face's own size to the label's. As y grows downwards, a
    // baseline half of it below the centre puts capitals in the middle of the disc.
    const qreal capHeight = face.capHeight() * style.labelPixelSize / face.pixelSize();
    painter.setBrush(QColor::fromRgb(style.label));
    painter.drawPath(CentredText(label, style.labelPixelSize, centre.x(), centre.y() + capHeight / 2));
}

}  // namespace varneth::art
