// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/primitives.h"
#include "drawing/system_font.h"
#include "tests/drawing/surface_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace varneth {
namespace {

using namespace Palette;
using testing::SurfaceTest;

// Checks the drawing primitives built on DeviceContext: which pixels boxes, frames, bitmaps and
// texts cover, what they leave alone, and that the caller's pen and brush are still selected
// afterwards. Box and frame tests first scribble over the surface, so that a filled inside can be
// told from an untouched one. Reading pixels through the fixture releases dc, so tests that draw
// again afterwards create a new context on the same surface, which keeps the earlier drawing.
class BoxAndFrameTest : public SurfaceTest {
protected:
    // Scribbles over the area a box or frame will cover, so filling and leaving are visible.
    void Scribble()
    {
        // Yellow covers rows 17 to 23 and Black, drawn second, columns 23 to 27; they cross inside
        // the boxes and frames drawn at (10, 10).
        DrawLine(*dc, 0, 20, 64, 20, PenStyle::Solid, 7, Yellow);
        DrawLine(*dc, 25, 0, 25, 48, PenStyle::Solid, 5, Black);
    }

    bool AreaIs(const QRect& area, QRgb colour)
    {
        // bottom() and right() are the last row and column inside the rectangle, hence the <= in
        // both loops.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if (Pixel(x, y) != colour) {
                    return false;
                }
            }
        }
        return true;
    }
};

TEST_F(BoxAndFrameTest, WideBoxBorderIsCentredOnTheEdgesAndTheInsideIsLightGray)
{
    Scribble();
    DrawBox(*dc, 10, 10, 40, 30, 5, Red);
    // Edges on columns 10 and 39, rows 10 and 29, each widened by two pixels either side.
    EXPECT_EQ(ChangedBounds(), QRect(QPoint(0, 0), QPoint(63, 47)));  // the scribble reaches out
    EXPECT_TRUE(AreaIs(QRect(QPoint(8, 8), QPoint(41, 12)), Red));
    EXPECT_TRUE(AreaIs(QRect(QPoint(8, 27), QPoint(41, 31)), Red));
    EXPECT_TRUE(AreaIs(QRect(QPoint(8, 8), QPoint(12, 31)), Red));
    EXPECT_TRUE(AreaIs(QRect(QPoint(37, 8), QPoint(41, 31)), Red));
    EXPECT_TRUE(AreaIs(QRect(QPoint(13, 13), QPoint(36, 26)), LightGray));
    // These four pixels lie one step outside the border, which spans columns 8 to 41 and rows 8 to
    // 31, so the scribble must still show there.
    EXPECT_EQ(Pixel(7, 20), Yellow);
    EXPECT_EQ(Pixel(42, 20), Yellow);
    EXPECT_EQ(Pixel(25, 7), Black);
    EXPECT_EQ(Pixel(25, 32), Black);
}

TEST_F(BoxAndFrameTest, FrameLeavesItsInsideAsItWasAndHasFullCorners)
{
    Scribble();
    const QImage before = Drawn().copy();
    // Drawn() released the context, so dc is null until this line; Reset would wipe the scribble.
    dc = std::make_unique<DeviceContext>(surface);
    // Unlike DrawBox, the far edges are centred on 40 and 30 themselves: width 3 covers columns 39
    // to 41 and rows 29 to 31.
    DrawFrame(*dc, 10, 10, 40, 30, 3, Red);
    EXPECT_TRUE(AreaIs(QRect(QPoint(9, 9), QPoint(41, 11)), Red));
    EXPECT_TRUE(AreaIs(QRect(QPoint(9, 29), QPoint(41, 31)), Red));
    EXPECT_TRUE(AreaIs(QRect(QPoint(9, 9), QPoint(11, 31)), Red));
    EXPECT_TRUE(AreaIs(QRect(QPoint(39, 9), QPoint(41, 31)), Red));
    const QRect inside(QPoint(12, 12), QPoint(38, 28));
    EXPECT_EQ(Drawn().copy(inside), before.copy(inside));
    EXPECT_EQ(Pixel(8, 20), Yellow);
    EXPECT_EQ(Pixel(42, 20), Yellow);
}

TEST_F(BoxAndFrameTest, FrameDrawnTwiceShowsOnlyTheLastColourAndLightGrayErasesIt)
{
    Reset(LightGray);
    DrawFrame(*dc, 5, 5, 30, 25, 3, Red);
    DrawFrame(*dc, 5, 5, 30, 25, 3, Blue);
    // Without this check the loop below would pass on an empty list.
    EXPECT_FALSE(Changed(LightGray).empty());
    // The fill is passed explicitly because the default background is Cyan, against which every
    // LightGray pixel would count as changed.
    for (const QPoint& p : Changed(LightGray)) {
        EXPECT_EQ(Pixel(p.x(), p.y()), Blue) << p.x() << "," << p.y();
    }
    dc = std::make_unique<DeviceContext>(surface);
    DrawFrame(*dc, 5, 5, 30, 25, 3, LightGray);
    EXPECT_TRUE(Changed(LightGray).empty());
}

TEST(DrawBitmapTest, CopiesThePictureUnchangedAtItsPlace)
{
    QImage picture(4, 3, QImage::Format_Indexed8);
    picture.setColorTable({Navy, Yellow, Orange});
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x) {
            // In an Indexed8 image the value is a colour table index. Row 0 is 0, 1, 2, 0 and row
            // 1 is 1, 2, 0, 1, so a copy shifted by one pixel would not match.
            picture.setPixel(x, y, static_cast<uint>((x + y) % 3));
        }
    }
    QImage surface(20, 20, QImage::Format_RGB32);
    surface.fill(LightGray);
    {
        DeviceContext dc(surface);
        DrawBitmap(dc, 7, 9, picture);
    }
    EXPECT_EQ(surface.copy(7, 9, 4, 3), picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(surface.pixel(6, 9), LightGray);
    // The first pixel diagonally past the picture: 7 + 4 and 9 + 3.
    EXPECT_EQ(surface.pixel(11, 12), LightGray);
}

// The caller's pen and brush are selected again after every primitive.
struct PrimitiveCall {
    const char* name;
    std::function<void(DeviceContext&)> call;
};

void PrintTo(const PrimitiveCall& c, std::ostream* os)
{
    *os << c.name;
}

class SelectionSurvivesTest : public SurfaceTest, public ::testing::WithParamInterface<PrimitiveCall> {};

TEST_P(SelectionSurvivesTest, CallersPenAndBrushAreSelectedAfterThePrimitive)
{
    const Pen own{PenStyle::Solid, 2, Orange};
    const Brush ownBrush{Violet};
    dc->SelectPen(own);
    dc->SelectBrush(ownBrush);
    GetParam().call(*dc);
    // The selections are read before Pixel releases the context.
    EXPECT_EQ(dc->CurrentPen(), own);
    EXPECT_EQ(dc->CurrentBrush(), ownBrush);
    // Drawing shows that the pen is really in use and not merely reported; the line lies well away
    // from what the primitives painted.
    dc->MoveTo(50, 40);
    dc->LineTo(60, 40);
    EXPECT_EQ(Pixel(55, 40), Orange);
}

INSTANTIATE_TEST_SUITE_P(
    Primitives, SelectionSurvivesTest,
    ::testing::Values(PrimitiveCall{"DrawLine",
                                    [](DeviceContext& dc) { DrawLine(dc, 1, 1, 20, 1, PenStyle::Dotted, 1, Red); }},
                      PrimitiveCall{"DrawBox", [](DeviceContext& dc) { DrawBox(dc, 1, 1, 20, 20, 5, Red); }},
                      PrimitiveCall{"DrawFrame", [](DeviceContext& dc) { DrawFrame(dc, 1, 1, 20, 20, 3, Red); }},
                      PrimitiveCall{"DrawText", [](DeviceContext& dc) { DrawText(dc, 1, 1, "12", 2); }}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(OpaqueTextTest, ShorterTextOverALongerOneLeavesTheOldEndVisible)
{
    auto render = [](std::initializer_list<const char*> texts) {
        QImage surface(300, 20, QImage::Format_RGB32);
        surface.fill(LightGray);
        DeviceContext dc(surface);
        dc.SetBkColor(LightGray);
        for (const char* text : texts) {
            // Different colours keep the two texts apart where they overlap.
            dc.SetTextColor(text[0] == 'S' ? Red : Navy);
            DrawText(dc, 10, 2, text);
        }
        return surface;
    };
    const QImage both = render({"Long old text here", "Short"});
    const QImage longOnly = render({"Long old text here"});
    const QImage shortOnly = render({"Short"});
    // The first column to the right of the cells of "Short".
    const int cut = 10 + SystemFont::TextWidth(QStringLiteral("Short"));
    EXPECT_EQ(both.copy(0, 0, cut, 20), shortOnly.copy(0, 0, cut, 20));
    EXPECT_EQ(both.copy(cut, 0, 300 - cut, 20), longOnly.copy(cut, 0, 300 - cut, 20));
    // Makes sure the old text has something visible beyond the cut; otherwise the comparison
    // before it would prove nothing.
    EXPECT_NE(both.copy(cut, 0, 300 - cut, 20), shortOnly.copy(cut, 0, 300 - cut, 20));
}

TEST(OpaqueTextTest, BlanksWideEnoughEraseTheOldText)
{
    QImage surface(300, 20, QImage::Format_RGB32);
    surface.fill(LightGray);
    {
        DeviceContext dc(surface);
        dc.SetBkColor(LightGray);
        DrawText(dc, 10, 2, "Data is INVALID");
        // At 4 pixels a blank, 40 blanks cover columns 10 to 169, which has to reach past the end
        // of the old text.
        DrawText(dc, 10, 2, std::string(40, ' '));
    }
    QImage blank(300, 20, QImage::Format_RGB32);
    blank.fill(LightGray);
    EXPECT_EQ(surface, blank);
}

}  // namespace
}  // namespace varneth
