// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "history/draw.h"

#include <QRect>

#include <string>

namespace varneth::testing {

// Where the date-selection windows show the selection, in client pixels.
namespace CalendarView {

inline constexpr int kDateLineX = 320;
inline constexpr int kDateLineY = 96;
inline constexpr int kHeadingX = 82;
inline constexpr int kHeadingY = 24;

// One blank on either side, repeatedly, until `width` characters at least.
inline std::string Padded(std::string text, std::size_t width)
{
    while (text.size() < width)
        text = ' ' + text + ' ';
    return text;
}

// The grid cell of week row r (1..6) and column k (1..7).
struct Cell {
    int r;
    int k;
    int FrameLeft() const { return 40 * k - 15; }
    int FrameTop() const { return 36 * r + 55; }
    int TextX() const { return 40 * k - 12; }
    int TextY() const { return 36 * r + 60; }
};

// The cell of `day` in a month whose first day is in column `firstColumn`.
inline Cell CellOfDay(int day, int firstColumn)
{
    const int index = day + firstColumn - 2;
    return {index / 7 + 1, index % 7 + 1};
}

// A day's text: " 6 " with one more blank in front, "12" with a blank on each side.
inline std::string DayText(int day)
{
    std::string text(day < 10 ? 2 : 1, ' ');
    text += std::to_string(day);
    text += ' ';
    return text;
}

// Place j (1..5) of the five numbers: four characters, the number right-aligned in the middle two.
inline int NumberX(int j)
{
    return 296 + 55 * j;
}
inline constexpr int kNumberY = 168;
inline std::string NumberText(int number)
{
    return DayText(number);
}

}  // namespace CalendarView

}  // namespace varneth::testing
