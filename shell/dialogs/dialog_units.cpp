#include "shell/dialogs/dialog_units.h"

#include <QFont>
#include <QFontMetrics>

namespace varneth {

DialogUnits DialogUnits::ForFont(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int letterWidths = metrics.horizontalAdvance(letters);
    // Rounded up, so that the texts written for a box never need more room
    // than the box gives them.
    const int averageLetter = (letterWidths + int(letters.size()) - 1) / int(letters.size());
    return DialogUnits(averageLetter, metrics.lineSpacing());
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
