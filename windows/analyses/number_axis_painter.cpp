// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/analyses/number_axis_painter.h"

#include "drawing/palette.h"
#include "drawing/primitives.h"
#include "history/draw.h"
#include "history/text_fields.h"

#include <string>

namespace varneth {

// Call this before the other pieces: the box has a LightGray interior that belongs beneath them,
// and the background colour set here stays on dc for the label text drawn later.
void DrawNumberAxisFrame(DeviceContext& dc)
{
    dc.SetBkColor(Palette::LightGray);
    DrawBox(dc, 1, 1, 637, 439, 3, Palette::Red);
    DrawLine(dc, 38, 357, 630, 357, PenStyle::Solid, 3, Palette::Green);
}

void DrawNumberAxisVertical(DeviceContext& dc)
{
    DrawLine(dc, 40, 5, 40, 356, PenStyle::Solid, 3, Palette::Green);
}

void DrawNumberLabels(DeviceContext& dc, const std::function<QRgb(int number)>& colourOf)
{
    for (int n = kLowestNumber; n <= kHighestNumber; ++n) {
        dc.SetTextColor(colourOf(n));
        // Padding to two characters makes both one-character cuts valid: 7 becomes " 7", giving a
        // blank above "7", and 12 gives "1" above "2".
        const std::string label = PadLeft(n, 2);
        DrawText(dc, NumberLabelX(n), kNumberLabelTensY, std::string_view(label).substr(0, 1), 1);
        DrawText(dc, NumberLabelX(n), kNumberLabelUnitsY, std::string_view(label).substr(1, 1), 1);
    }
}

void DrawNumberLabels(DeviceContext& dc, QRgb colour)
{
    // The lambda ignores the number and converts to std::function, so this reaches the overload
    // above instead of calling itself.
    DrawNumberLabels(dc, [colour](int) { return colour; });
}

void DrawCountScale(DeviceContext& dc, std::span<const ScaleMark> marks, const CountScaleStyle& style)
{
    for (const ScaleMark& mark : marks) {
        // y grows downward, so a taller mark has a smaller row: height 33 gives 355 - 33 = 322,
        // with its label at 347 - 33 = 314. The label's 347 is a literal, so it must move along
        // with kChartBaseY.
        const int row = kChartBaseY - mark.height;
        if (mark.labelled) {
            DrawCountLabel(dc, style.labelX, 347 - mark.height, mark.value, style.labelWidth);
            DrawLine(dc, style.longMarkFromX, row, style.markToX, row, PenStyle::Solid, 1, style.markColour);
        } else {
            DrawLine(dc, style.shortMarkFromX, row, style.markToX, row, PenStyle::Solid, 1, style.markColour);
        }
    }
}

void DrawCountLabel(DeviceContext& dc, int x, int y, int value, int width)
{
    // width serves both as the padding and as the character count; 7 in width 3 is drawn as two
    // blanks and "7".
    DrawText(dc, x, y, PadLeft(value, width), width);
}

void DrawNumberBars(DeviceContext& dc, const NumberBars& bars, QRgb barColour, int guidelineFromX)
{
    for (int n = kHighestNumber; n >= kLowestNumber; --n) {
        // bars is indexed by the number itself, so entry 0 is not read. A bar that is not shown
        // loses its guideline too.
        const NumberBar& bar = bars[n];
        if (!bar.shown)
            continue;
        DrawLine(dc, bar.x, kChartBaseY, bar.x, bar.top, PenStyle::Solid, 3, barColour);
        if (bar.guideline)
            DrawLine(dc, guidelineFromX, bar.guidelineY, bar.x, bar.guidelineY, PenStyle::Dotted, 1, Palette::Magenta);
    }
}

}  // namespace varneth
