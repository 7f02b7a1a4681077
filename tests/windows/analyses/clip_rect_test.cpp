// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The clip rectangle of a device context, which keeps the trend curve
// inside the chart area.
#include "drawing/device_context.h"
#include "tests/windows/analyses/archives_test_support.h"

namespace varneth::testing {
namespace {

TEST(ClipRect, LimitsLinesAndTextsAndIsRestored)
{
    EnsureApplication();
    QImage surface(40, 40, QImage::Format_RGB32);
    surface.fill(Palette::White);
    DeviceContext dc(surface);
    dc.SelectPen(Pen{PenStyle::Solid, 4, Palette::Red});

    const QRect kept = dc.SelectClipRect(QRect(QPoint(5, 5), QPoint(20, 20)));
    EXPECT_TRUE(kept.isNull());
    dc.MoveTo(0, 10);
    dc.LineTo(39, 10);
    dc.SetBkColor(Palette::LightGray);
    dc.TextOut(15, 25, std::string_view("W"), 1);
    EXPECT_EQ(surface.pixel(5, 10), Palette::Red);
    EXPECT_EQ(surface.pixel(20, 10), Palette::Red);
    EXPECT_EQ(surface.pixel(4, 10), Palette::White);
    EXPECT_EQ(surface.pixel(21, 10), Palette::White);
    EXPECT_EQ(surface.pixel(16, 26), Palette::White);  // the text's cell lies outside

    dc.SelectClipRect(kept);
    dc.MoveTo(0, 30);
    dc.LineTo(39, 30);
    EXPECT_EQ(surface.pixel(0, 30), Palette::Red);
    EXPECT_EQ(surface.pixel(38, 30), Palette::Red);
}

}  // namespace
}  // namespace varneth::testing
