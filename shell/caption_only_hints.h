// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace varneth {

// Tells an X11 window manager that the native window of `window` has a
// caption bar only: no window menu, no minimize, maximize or close control,
// no sizing border; it can only be moved. Qt's window flags cannot say so: a
// caption without buttons gets its functions restricted but not its
// decorations, and a close control brings the window menu with it. Does
// nothing on other platforms or before the native window exists.
void SetCaptionOnlyHints(QWidget& window);

}  // namespace varneth
