// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/palette.h"
#include "tests/support/shell_test.h"

#include <QImage>
#include <QRgb>

#include <string_view>

namespace varneth::testing {

// The program with a window open over a date selection, as the user gets it:
// the date selection opened by its main-window button, a draw chosen there,
// then "View Chart" or "View Graph" (id 1020).
// The main window is open from the start, so a test can set TestedNumber
// before it opens a window (the main window starts the program on 1).
class ArchivesTest : public ShellTest {
protected:
    ArchivesTest() { Main(); }

    // The frequency chart through draw `index`.
    AnalysisWindow& OpenChart(int index) { return OpenOverDateSelection(1004, index); }
    // The trend graph from draw `index`.
    AnalysisWindow& OpenTrend(int index) { return OpenOverDateSelection(1007, index); }

    // Runs the program on `archive` instead of the delivered history, its
    // main window open.
    void UseHistory(std::vector<Draw> archive);

private:
    AnalysisWindow& OpenOverDateSelection(int mainButton, int index);
};

// The pixel at (x, y) of the window's surface.
QRgb PixelAt(const AnalysisWindow& window, int x, int y);

// True when the surface shows `text` opaque at (x, y) in `colour` on LightGray,
// character for character as the window's own text output draws it.
::testing::AssertionResult ShowsText(const AnalysisWindow& window, int x, int y, std::string_view text, QRgb colour);

// How many pixels of the surface inside `area` have `colour`.
int CountPixels(const AnalysisWindow& window, const QRect& area, QRgb colour);

}  // namespace varneth::testing
