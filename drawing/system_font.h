// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>

class QPainter;

namespace varneth {

// The one font of every text, DejaVu Sans Condensed Bold at 12 pixels, read from the program's
// own resources so that no font configuration, DPI setting or substitution of the machine
// changes it. Texts are laid out on whole pixels: every character advances by its rounded
// width, and every text occupies character cells of a fixed height with a fixed baseline, as
// the window layouts assume (a blank is 4 pixels, a digit 8, letters about 7 on average).
namespace SystemFont {

inline constexpr int PixelSize = 12;
// Height of a character cell: the part of the surface an opaque text covers below its y.
inline constexpr int CellHeight = 16;
// Distance from the top of a cell to the baseline of its characters. Capitals and digits fill
// rows 3 to 11 of the cell and descenders end in row 14, so a line of text 15 pixels below
// another (as some windows place them) covers only the empty last row of the one above.
inline constexpr int Baseline = 12;

// The face itself; valid once the resources are linked in. Face(s) is the same face at s times
// the size, for a surface of s device pixels per client pixel.
const QRawFont& Face(int scale = 1);

// The first count characters of text, blanks added past its end.
QString Cells(const QString& text, int count);

// Width in pixels of the characters of text.
int TextWidth(const QString& text);

// The same face as a QFont, for the buttons, menus and dialogs, so that the
// widgets' texts match what the windows draw.
const QFont& WidgetFont();

// Draws text (no background) with the top-left of its first cell at (x, y) in the painter's pen colour.
// At scale s, (x, y) are device pixels and the text is drawn in Face(s) on the cells of the
// client layout scaled by s, so it covers exactly the scaled cells at full resolution.
void Draw(QPainter& painter, int x, int y, const QString& text, int scale = 1);

}  // namespace SystemFont

}  // namespace varneth
