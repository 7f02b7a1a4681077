// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

class QFont;

namespace varneth {

// Converts dialog units to pixels for one font: a horizontal unit is a
// quarter of the font's average letter width, a vertical unit an eighth of
// its line spacing, so a dialog laid out in units keeps its proportions to
// the text whatever the font.
class DialogUnits {
public:
    static DialogUnits ForFont(const QFont& font);

    int ToPixelsX(int units) const;
    int ToPixelsY(int units) const;
    QPoint ToPixels(QPoint units) const;
    QSize ToPixels(QSize units) const;
    QRect ToPixels(const QRect& units) const;

    int baseWidth() const { return baseWidth_; }
    int baseHeight() const { return baseHeight_; }

private:
    DialogUnits(int baseWidth, int baseHeight) : baseWidth_(baseWidth), baseHeight_(baseHeight) {}

    int baseWidth_;   // pixels per 4 horizontal units
    int baseHeight_;  // pixels per 8 vertical units
};

}  // namespace varneth
