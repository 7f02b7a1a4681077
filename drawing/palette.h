// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QRgb>

// The fixed palette every window draws with. The half intensities are 127, not 128.
namespace varneth::Palette {

inline constexpr QRgb LightGray = qRgb(192, 192, 192);
inline constexpr QRgb Navy = qRgb(0, 0, 127);
inline constexpr QRgb Yellow = qRgb(255, 255, 0);
inline constexpr QRgb Blue = qRgb(0, 0, 255);
inline constexpr QRgb Maroon = qRgb(127, 0, 0);
inline constexpr QRgb Purple = qRgb(127, 0, 127);
inline constexpr QRgb Red = qRgb(255, 0, 0);
inline constexpr QRgb Gray = qRgb(127, 127, 127);
inline constexpr QRgb Magenta = qRgb(255, 0, 255);
inline constexpr QRgb Green = qRgb(0, 127, 0);
inline constexpr QRgb Black = qRgb(0, 0, 0);
inline constexpr QRgb Violet = qRgb(127, 0, 255);
inline constexpr QRgb Lime = qRgb(0, 255, 0);
inline constexpr QRgb Orange = qRgb(255, 127, 0);
inline constexpr QRgb Cyan = qRgb(0, 255, 255);

// The window background is white on a fresh device context until a paint routine sets LightGray.
inline constexpr QRgb White = qRgb(255, 255, 255);

inline QColor ToQColor(QRgb colour)
{
    return QColor::fromRgb(colour);
}

}  // namespace varneth::Palette
