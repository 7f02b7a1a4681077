#pragma once

#include <QImage>

namespace varneth::art {

// The title picture of the main window, 246 x 155, in the sixteen picture colours.
QImage PaintTitlePicture();

// The program icon, 32 x 32, transparent around a lottery ball.
QImage PaintIcon();

}  // namespace varneth::art
