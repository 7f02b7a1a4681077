// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace varneth::art {

// The title picture of the main window, 246 x 155, in the sixteen picture colours.
QImage PaintTitlePicture();

// The sizes the desktop's icon themes take; 32 is the program's own icon.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// The program icon, size x size, transparent around a lottery ball. Drawn at
// each size rather than scaled, so that every size stays in the same sixteen
// colours with hard edges.
QImage PaintIcon(int size = 32);

}  // namespace varneth::art
