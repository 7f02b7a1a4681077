// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/dialog_units.h"

#include <QFont>
#include <QFontMetricsF>

#include <cmath>

namespace varneth {

DialogUnits DialogUnits::ForFont(const QFont& font)
{
    const QFontMetricsF metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // Both rounded up: a box of 8 vertical units per line must hold as many
    // lines as the text layout makes, and the texts written for a box must
    // never need more width than it gives them.
    const int averageLetter = int(std::ceil(metrics.horizontalAdvance(letters) / double(letters.size())));
    const int lineHeight = int(std::ceil(metrics.lineSpacing()));
    return DialogUnits(averageLetter, lineHeight);
}

int DialogUnits::ToPixelsX(int units) const
{
    return (units * baseWidth_ + 2) / 4;
}

int DialogUnits::ToPixelsY(int units) const
{
    return (units * baseHeight_ + 4) / 8;
}

QPoint DialogUnits::ToPixels(QPoint units) const
{
    return QPoint(ToPixelsX(units.x()), ToPixelsY(units.y()));
}

QSize DialogUnits::ToPixels(QSize units) const
{
    return QSize(ToPixelsX(units.width()), ToPixelsY(units.height()));
}

QRect DialogUnits::ToPixels(const QRect& units) const
{
    // Both corners are converted, so that boxes which meet in units also meet
    // in pixels and a control ending at the dialog's edge stays inside it.
    const QPoint topLeft = ToPixels(units.topLeft());
    const QPoint end = ToPixels(units.topLeft() + QPoint(units.width(), units.height()));
    return QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
}

}  // namespace varneth
