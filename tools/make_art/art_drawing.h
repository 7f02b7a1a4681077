// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRgb>
#include <QString>

namespace varneth::art {

// Outline of text in the program's font at pixelSize, its baseline centred on (centreX, baseline).
QPainterPath CentredText(const QString& text, int pixelSize, qreal centreX, qreal baseline);

// A lottery ball: body, shading to the lower right, a white disc with the label and a highlight.
struct BallStyle {
    QRgb body;
    QRgb shade;
    QRgb label;
    int labelPixelSize;
};
void DrawBall(QPainter& painter, QPointF centre, qreal radius, const BallStyle& style, const QString& label);

}  // namespace varneth::art
