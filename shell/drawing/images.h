#pragma once

// Qt resource paths of the pictures made for this program.
namespace varneth::Images {

// The title picture of the main window, 246 x 155, 16 colours.
inline constexpr const char* TitleBitmap = ":/resources/bitmap_1.png";
// The program icon, 32 x 32, 16 colours.
inline constexpr const char* Icon = ":/resources/qv.png";

}  // namespace varneth::Images
