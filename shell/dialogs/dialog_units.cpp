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

QRect DialogUnits::ToPixels(const QRect& units) const
{
    return QRect(ToPixels(units.topLeft()), QSize(ToPixelsX(units.width()), ToPixelsY(units.height())));
}

}  // namespace varneth
