// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/device_context.h"
#include "drawing/system_font.h"
#include "tests/drawing/surface_fixture.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

using namespace Palette;
using testing::SurfaceTest;

// Checks how DeviceContext draws lines, rectangles and text by reading pixels back from a small
// image. The line and rectangle tests draw on the fixture's Cyan surface, then ask Pixel, Changed
// or ChangedBounds what differs. Those helpers release dc first, so questions to the context
// itself must come before them, and drawing again afterwards needs a new context. The
// nested-context and text tests build their own images and contexts instead.
class LineToTest : public SurfaceTest {};

TEST_F(LineToTest, UnitLineSetsOnlyItsStartPixel)
{
    dc->SelectPen(Pen{PenStyle::Solid, 1, Red});
    dc->MoveTo(10, 20);
    dc->LineTo(10, 21);
    EXPECT_EQ(Changed(), std::vector<QPoint>{QPoint(10, 20)});
}

struct LineCase {
    const char* name;
    QPoint from;
    QPoint to;
    // Both corners are inclusive: a line from x 5 to x 15 has 14 as its right edge.
    QRect bounds;  // of the pixels drawn
    // With a pen of width 1 this is the larger of the x and y distances: (0, 0) to (20, 5) gives
    // 20.
    int count;     // pixels drawn
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

class AxisLineTest : public SurfaceTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(AxisLineTest, DrawsUpToButNotIncludingTheEndPoint)
{
    const LineCase& c = GetParam();
    dc->SelectPen(Pen{PenStyle::Solid, 1, Navy});
    dc->MoveTo(c.from.x(), c.from.y());
    dc->LineTo(c.to.x(), c.to.y());
    // Bounds alone would accept a line with gaps, and the count alone a line in the wrong place.
    EXPECT_EQ(ChangedBounds(), c.bounds);
    EXPECT_EQ(static_cast<int>(Changed().size()), c.count);
}

// Direction shifts the bounds by one: from 15 to 5 the drawn columns are 15 down to 6, since the
// start is drawn and the end is not.
INSTANTIATE_TEST_SUITE_P(
    Directions, AxisLineTest,
    ::testing::Values(LineCase{"Rightward", {5, 7}, {15, 7}, QRect(QPoint(5, 7), QPoint(14, 7)), 10},
                      LineCase{"Leftward", {15, 7}, {5, 7}, QRect(QPoint(6, 7), QPoint(15, 7)), 10},
                      LineCase{"Downward", {9, 3}, {9, 30}, QRect(QPoint(9, 3), QPoint(9, 29)), 27},
                      LineCase{"Upward", {9, 30}, {9, 3}, QRect(QPoint(9, 4), QPoint(9, 30)), 27},
                      LineCase{"Diagonal", {2, 2}, {12, 12}, QRect(QPoint(2, 2), QPoint(11, 11)), 10},
                      LineCase{"Shallow", {0, 0}, {20, 5}, QRect(QPoint(0, 0), QPoint(19, 5)), 20}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(LineToTest, ZeroLengthLineDrawsNothingAndMovesNowhere)
{
    dc->MoveTo(4, 4);
    dc->LineTo(4, 4);
    // Must be read before Changed, which releases the context.
    EXPECT_EQ(dc->CurrentPosition(), QPoint(4, 4));
    EXPECT_TRUE(Changed().empty());
}

TEST_F(LineToTest, EndPointBecomesTheCurrentPositionSoSidesJoin)
{
    dc->SelectPen(Pen{PenStyle::Solid, 1, Black});
    dc->MoveTo(2, 2);
    dc->LineTo(8, 2);
    EXPECT_EQ(dc->CurrentPosition(), QPoint(8, 2));
    dc->LineTo(8, 6);
    EXPECT_EQ(Pixel(8, 2), Black);  // drawn by the second segment
    EXPECT_EQ(Pixel(8, 6), Background);
}

TEST_F(LineToTest, WidePenCoversItsWidthCentredOnTheLine)
{
    // Row 30 is painted although the end point gets no stamp: the stamp on row 31 reaches one
    // pixel further up, just as the one on row 40 reaches down to row 41.
    dc->SelectPen(Pen{PenStyle::Solid, 3, Purple});
    dc->MoveTo(20, 40);
    dc->LineTo(20, 30);
    // Square pen of 3 stamped on (20, 40) .. (20, 31).
    EXPECT_EQ(ChangedBounds(), QRect(QPoint(19, 30), QPoint(21, 41)));
}

TEST_F(LineToTest, DottedPenAlternatesThreeOnThreeOffWithTheBackgroundInTheGaps)
{
    dc->SetBkColor(LightGray);
    dc->SelectPen(Pen{PenStyle::Dotted, 1, Magenta});
    dc->MoveTo(0, 5);
    dc->LineTo(20, 5);
    const QRgb expected[] = {Magenta, Magenta, Magenta, LightGray, LightGray, LightGray};
    for (int x = 0; x < 20; ++x) {
        EXPECT_EQ(Pixel(x, 5), expected[x % 6]) << "x = " << x;
    }
    // Column 20 would fall in an "on" run (20 % 6 = 2, Magenta), so finding Cyan here shows that
    // the end point is left out.
    EXPECT_EQ(Pixel(20, 5), Background);
}

class RectangleTest : public SurfaceTest {};

TEST_F(RectangleTest, ThinOutlineRunsAlongTheLeftTopAndInsideTheRightBottom)
{
    dc->SelectPen(Pen{PenStyle::Solid, 1, Red});
    dc->SelectBrush(Brush{Yellow});
    // Right and bottom are exclusive, so the outline's last column is 19 and its last row 15,
    // leaving columns 11 to 18 and rows 11 to 14 to the brush.
    dc->Rectangle(10, 10, 20, 16);
    EXPECT_EQ(ChangedBounds(), QRect(QPoint(10, 10), QPoint(19, 15)));
    EXPECT_EQ(Pixel(10, 10), Red);
    EXPECT_EQ(Pixel(19, 15), Red);
    EXPECT_EQ(Pixel(11, 11), Yellow);
    EXPECT_EQ(Pixel(18, 14), Yellow);
}

TEST_F(RectangleTest, OnePixelWideRectangleIsAVerticalLineOfThePen)
{
    // The pattern marks: (x, y) to (x + 1, y + 6) shows as one column of six pixels.
    dc->SelectPen(Pen{PenStyle::Solid, 1, Yellow});
    // Must not show: the left and right edges share column 30, which leaves no inside to fill.
    dc->SelectBrush(Brush{LightGray});
    dc->Rectangle(30, 10, 31, 16);
    EXPECT_EQ(ChangedBounds(), QRect(QPoint(30, 10), QPoint(30, 15)));
    EXPECT_EQ(Changed().size(), 6u);
    EXPECT_EQ(Pixel(30, 12), Yellow);
}

TEST(NestedContextTest, AHandlersOwnContextDrawsWhileThePaintContextIsOpen)
{
    QImage surface(40, 20, QImage::Format_RGB32);
    surface.fill(LightGray);
    DeviceContext paint(surface);
    paint.SetBkColor(LightGray);
    paint.TextOut(0, 0, std::string_view("7"), 1);
    {
        DeviceContext handler(surface);
        handler.SelectPen(Pen{PenStyle::Solid, 1, Red});
        handler.MoveTo(30, 5);
        handler.LineTo(30, 6);
    }
    paint.SelectPen(Pen{PenStyle::Solid, 1, Blue});
    paint.MoveTo(35, 5);
    paint.LineTo(35, 6);
    // Read while paint is still open, so its line has to reach the image without waiting for the
    // destructor.
    EXPECT_EQ(surface.pixel(30, 5), Red);
    EXPECT_EQ(surface.pixel(35, 5), Blue);
}

TEST(TextOutTest, CellsAreFilledWithTheBackgroundOnlyAsFarAsTheCountReaches)
{
    QImage surface(200, 40, QImage::Format_RGB32);
    surface.fill(White);
    {
        DeviceContext dc(surface);
        dc.SetBkColor(LightGray);
        dc.SetTextColor(Navy);
        dc.TextOut(10, 5, std::string_view("AB  "), 4);
    }
    const int width = SystemFont::TextWidth(QStringLiteral("AB  "));
    EXPECT_EQ(surface.pixel(10 + width - 1, 5 + SystemFont::CellHeight - 1), LightGray);  // trailing blank cell
    EXPECT_EQ(surface.pixel(10 + width, 5), White);
    EXPECT_EQ(surface.pixel(10, 5 + SystemFont::CellHeight), White);
    EXPECT_EQ(surface.pixel(9, 5), White);
}

// Both calls must give the same picture as "7  " with count 3: one text is two characters short,
// the other three too long. The White fill makes a missing or surplus LightGray cell show up.
TEST(TextOutTest, CountBeyondTheTextDrawsBlanksAndShorterCountCutsIt)
{
    QImage padded(200, 40, QImage::Format_RGB32);
    QImage cut(200, 40, QImage::Format_RGB32);
    QImage expected(200, 40, QImage::Format_RGB32);
    for (QImage* image : {&padded, &cut, &expected}) {
        image->fill(White);
    }
    {
        DeviceContext dc(padded);
        dc.SetBkColor(LightGray);
        dc.TextOut(0, 0, std::string_view("7"), 3);
    }
    {
        DeviceContext dc(cut);
        dc.SetBkColor(LightGray);
        dc.TextOut(0, 0, std::string_view("7  xyz"), 3);
    }
    {
        DeviceContext dc(expected);
        dc.SetBkColor(LightGray);
        dc.TextOut(0, 0, std::string_view("7  "), 3);
    }
    EXPECT_EQ(padded, expected);
    EXPECT_EQ(cut, expected);
}

}  // namespace
}  // namespace varneth
