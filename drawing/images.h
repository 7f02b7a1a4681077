// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt resource paths of the pictures and the font made or shipped for this program. Call
// InitResources() (resources/compiled_resources.h) before loading them.
namespace varneth::Images {

// The title picture of the main window, BITMAP_1: 246 x 155, 16 colours (4-bit indexed BMP).
inline constexpr const char* TitleBitmap = ":/resources/bitmap_1.bmp";
// The program icon, QV: 32 x 32, 16 colours (indexed PNG with a 16-entry palette, one entry transparent).
inline constexpr const char* Icon = ":/resources/qv.png";
// The font of every text.
inline constexpr const char* Font = ":/resources/fonts/DejaVuSansCondensed-Bold.ttf";

}  // namespace varneth::Images
