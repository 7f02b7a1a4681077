// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drawing skeleton of the number-axis charts: the frequency analyzer, the
// conjunction analyzer, the overdue chart and the frequency chart since the
// first draw all draw their frame, axes, number labels, count scale and bars
// with these pieces, each in the order and colours of its own paint routine.
//
// Geometry (client pixels, y downward):
// - frame DrawBox (1, 1) to (637, 439), Red, width 3, LightGray inside;
// - horizontal axis (38, 357) to (630, 357), vertical axis (40, 5) to
//   (40, 356), both solid Green width 3;
// - number n labelled at x = 15n + 35, its tens digit (a blank for 1 to 9)
//   at y 363 above its units digit at y 376;
// - its bar at x = 15n + 39, rising from the base line at y 355 (see
//   analyses/number_chart.h for the bar figures).

#include "analyses/number_chart.h"
#include "drawing/device_context.h"

#include <QRgb>

#include <functional>
#include <span>

namespace varneth {

constexpr int NumberLabelX(int n)
{
    return 15 * n + 35;
}
inline constexpr int kNumberLabelTensY = 363;
inline constexpr int kNumberLabelUnitsY = 376;

// Sets the text background to LightGray, then draws the frame and the
// horizontal axis: the opening steps of every number-axis chart.
void DrawNumberAxisFrame(DeviceContext& dc);

// The vertical axis.
void DrawNumberAxisVertical(DeviceContext& dc);

// The 39 two-row labels, each character by its own text output, in the text
// colour that colourOf gives for the number.
void DrawNumberLabels(DeviceContext& dc, const std::function<QRgb(int number)>& colourOf);
// The same, every label in one colour.
void DrawNumberLabels(DeviceContext& dc, QRgb colour);

// How a count scale is drawn: where its labels stand, and the x range of its
// long (labelled) and short marks, all ending at markToX.
struct CountScaleStyle {
    int labelX = 8;
    int labelWidth = 3;  // characters, the value right-aligned
    int longMarkFromX = 35;
    int shortMarkFromX = 37;
    int markToX = 39;     // end point, not drawn
    QRgb markColour = 0;  // solid, width 1
};

// Each mark at row 355 - height: a labelled one gets its value at
// (labelX, 347 - height) in the current text colour, then its long mark;
// the others a short mark.
void DrawCountScale(DeviceContext& dc, std::span<const ScaleMark> marks, const CountScaleStyle& style);

// value right-aligned in width characters at (x, y), in the current text colour.
void DrawCountLabel(DeviceContext& dc, int x, int y, int value, int width);

// The bars from number 39 down to 1, each followed at once by its dotted
// Magenta guideline (when it has one) from (guidelineFromX, guidelineY) to the
// bar, so a lower number's bar, drawn later, covers the guidelines crossing
// it. Bars that are not shown are skipped.
void DrawNumberBars(DeviceContext& dc, const NumberBars& bars, QRgb barColour, int guidelineFromX);

}  // namespace varneth
