// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/device_context.h"

#include <QImage>
#include <QRgb>

#include <string>
#include <string_view>

namespace varneth {

// Each primitive creates its own pen (and brush), draws, and selects the caller's pen and brush
// again, so a caller may go on drawing with its own objects afterwards.

// A line from (x1, y1) towards (x2, y2), end point not drawn.
void DrawLine(DeviceContext& dc, int x1, int y1, int x2, int y2, PenStyle style, int width, QRgb colour);

// A rectangle outlined with a solid pen of the given width and colour, filled with LightGray.
void DrawBox(DeviceContext& dc, int left, int top, int right, int bottom, int width, QRgb colour);

// The four sides (x1, y1) -> (x2, y1) -> (x2, y2) -> (x1, y2) -> (x1, y1); the inside is untouched.
void DrawFrame(DeviceContext& dc, int x1, int y1, int x2, int y2, int width, QRgb colour);

// The whole image copied unchanged with its top-left corner at (x, y).
void DrawBitmap(DeviceContext& dc, int x, int y, const QImage& bitmap);

// The text drawn opaque at (x, y) with exactly count characters (blanks past its end).
void DrawText(DeviceContext& dc, int x, int y, std::string_view text, int count);
// The text drawn opaque at (x, y) with its own length as the count.
void DrawText(DeviceContext& dc, int x, int y, std::string_view text);

}  // namespace varneth
