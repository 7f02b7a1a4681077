// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/shell_test.h"

#include <QImage>
#include <QRgb>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace varneth::testing {

// A program on the delivered history with helpers to open a window from the
// main window, click in it and read back its surface.
class ChartWindowTest : public ShellTest {
protected:
    // Presses the main window's button `mainButton` and runs the first paint.
    AnalysisWindow& Open(int mainButton);
    // Presses a button of the open window and runs the repaint it causes.
    void Press(int id);
    // Picks a menu item of the open window and runs the repaint.
    void Pick(int command);
    // A left click at client (x, y) of the open window, delivered as a mouse event.
    void LeftClick(int x, int y);

    const QImage& Surface() { return Top().Surface(); }
    // Opaque, comparable with the Palette colours.
    QRgb Pixel(int x, int y) { return Surface().pixel(x, y) | 0xFF000000u; }

    // Whether the surface shows exactly what an opaque TextOut of `count`
    // characters of `text` in `colour` on LightGray draws at (x, y): the text
    // is drawn on a scratch surface and its character cells compared.
    ::testing::AssertionResult TextAt(int x, int y, std::string_view text, int count, QRgb colour);
    ::testing::AssertionResult TextAt(int x, int y, std::string_view text, QRgb colour)
    {
        return TextAt(x, y, text, static_cast<int>(text.size()), colour);
    }
};

// value right-aligned in width characters, as the windows write numbers.
std::string Field(int value, int width);

}  // namespace varneth::testing
