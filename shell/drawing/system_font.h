#pragma once

#include <QFont>

namespace varneth {

// The one font of every text: loaded from the program's own resources, sized in pixels and
// rendered without hinting, so that text looks and measures the same on every machine, on
// screen and on headless surfaces.
const QFont& SystemFont();

// Height of a character cell in pixels (the line height texts are laid out with).
int SystemFontHeight();

// Advance width in pixels of the first count characters of text (blanks past its end).
int SystemTextWidth(const QString& text, int count);

}  // namespace varneth
