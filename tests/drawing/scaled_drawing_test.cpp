// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Drawing on a surface of a high-density screen: client coordinates, every client pixel an
// s x s block of device pixels, texts at the full resolution of the device pixels.
#include "drawing/device_context.h"
#include "drawing/images.h"
#include "drawing/primitives.h"
#include "drawing/system_font.h"
#include "resources/compiled_resources.h"

#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>

namespace varneth {
namespace {

using namespace Palette;

constexpr int kClientWidth = 64;
constexpr int kClientHeight = 48;

QImage ClientSurface(int scale)
{
    QImage surface(kClientWidth * scale, kClientHeight * scale, QImage::Format_RGB32);
    surface.setDevicePixelRatio(scale);
    surface.fill(Cyan);
    return surface;
}

QImage Drawn(int scale, const std::function<void(DeviceContext&)>& draw)
{
    QImage surface = ClientSurface(scale);
    DeviceContext dc(surface);
    dc.SetBkColor(LightGray);
    draw(dc);
    return surface;
}

// Each pixel of `picture` as its scale x scale block: what a screen shows when it blows a
// picture up.
QImage BlownUp(const QImage& picture, int scale)
{
    QImage blown(picture.width() * scale, picture.height() * scale, QImage::Format_RGB32);
    for (int y = 0; y < blown.height(); ++y) {
        for (int x = 0; x < blown.width(); ++x) {
            blown.setPixel(x, y, picture.pixel(x / scale, y / scale));
        }
    }
    return blown;
}

// The first device pixel where `seen` differs from `expected`, as text; empty if none does.
std::string FirstDifference(const QImage& seen, const QImage& expected)
{
    if (seen.size() != expected.size()) {
        return "sizes differ";
    }
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            if ((seen.pixel(x, y) & 0xFFFFFFu) != (expected.pixel(x, y) & 0xFFFFFFu)) {
                return "device pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return {};
}

// Blocks of scale x scale device pixels not all of one colour: a blown-up picture has none.
int MixedBlocks(const QImage& surface, int scale, const QRect& client)
{
    int mixed = 0;
    for (int cy = client.top(); cy <= client.bottom(); ++cy) {
        for (int cx = client.left(); cx <= client.right(); ++cx) {
            const QRgb first = surface.pixel(cx * scale, cy * scale);
            bool uniform = true;
            for (int k = 0; k < scale * scale && uniform; ++k) {
                uniform = surface.pixel(cx * scale + k % scale, cy * scale + k / scale) == first;
            }
            mixed += uniform ? 0 : 1;
        }
    }
    return mixed;
}

// Pixels of a text's ink: neither its LightGray background nor the surface's Cyan.
int InkPixels(const QImage& surface)
{
    int count = 0;
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const QRgb p = surface.pixel(x, y);
            count += p != LightGray && p != Cyan ? 1 : 0;
        }
    }
    return count;
}

QImage SmallBitmap()
{
    QImage bitmap(5, 3, QImage::Format_RGB32);
    const QRgb colours[] = {Red, Lime, Blue, Yellow, Magenta, Navy, Maroon, Orange, White, Black, Purple, Green, Gray};
    for (int i = 0; i < 15; ++i) {
        bitmap.setPixel(i % 5, i / 5, colours[i % 13]);
    }
    return bitmap;
}

// Drawings whose every pixel rule is axis-aligned: at ratio s they must be their ratio-1
// picture with each pixel doubled (tripled), no more, no less.
struct ExactCase {
    const char* name;
    std::function<void(DeviceContext&)> draw;
};

void PrintTo(const ExactCase& c, std::ostream* os)
{
    *os << c.name;
}

const ExactCase kExactCases[] = {
    {"FrameOfWidth3", [](DeviceContext& dc) { DrawFrame(dc, 1, 1, 62, 46, 3, Red); }},
    {"FrameOfWidth4", [](DeviceContext& dc) { DrawFrame(dc, 10, 8, 30, 28, 4, Navy); }},
    {"BoxOfWidth5", [](DeviceContext& dc) { DrawBox(dc, 4, 4, 40, 30, 5, Magenta); }},
    {"BoxOfWidth1", [](DeviceContext& dc) { DrawBox(dc, 30, 10, 31, 16, 1, Yellow); }},
    {"WideLine", [](DeviceContext& dc) { DrawLine(dc, 2, 20, 60, 20, PenStyle::Solid, 3, Green); }},
    {"EvenWidthLineUpward", [](DeviceContext& dc) { DrawLine(dc, 9, 40, 9, 3, PenStyle::Solid, 2, Blue); }},
    {"DottedLines",
     [](DeviceContext& dc) {
         DrawLine(dc, 0, 5, 50, 5, PenStyle::Dotted, 1, Magenta);
         DrawLine(dc, 40, 45, 40, 2, PenStyle::Dotted, 1, Yellow);
     }},
    {"ClippedLineAndBox",
     [](DeviceContext& dc) {
         dc.SelectClipRect(QRect(QPoint(5, 5), QPoint(20, 20)));
         DrawLine(dc, 0, 10, 63, 10, PenStyle::Solid, 4, Red);
         DrawBox(dc, 15, 15, 40, 40, 3, Navy);
     }},
    {"BlankTextCells", [](DeviceContext& dc) { dc.TextOut(3, 7, std::string_view("   "), 5); }},
    {"Bitmap", [](DeviceContext& dc) { dc.BitBlt(7, 9, SmallBitmap()); }},
    {"TitleBitmapCut",
     [](DeviceContext& dc) {
         InitResources();
         DrawBitmap(dc, -100, -60, QImage(QString::fromLatin1(Images::TitleBitmap)));
     }},
};

class ExactlyScaled : public ::testing::TestWithParam<std::tuple<ExactCase, int>> {};

TEST_P(ExactlyScaled, IsTheRatioOnePictureWithEveryPixelABlock)
{
    const auto& [c, scale] = GetParam();
    const QImage atOne = Drawn(1, c.draw);
    const QImage scaled = Drawn(scale, c.draw);
    EXPECT_EQ(FirstDifference(scaled, BlownUp(atOne, scale)), "");
}

INSTANTIATE_TEST_SUITE_P(Primitives, ExactlyScaled,
                         ::testing::Combine(::testing::ValuesIn(kExactCases), ::testing::Values(2, 3)),
                         [](const auto& param) {
                             return std::string(std::get<0>(param.param).name) + "_AtRatio" +
                                    std::to_string(std::get<1>(param.param));
                         });

TEST(ScaledLine, WidthThreeIsSixDevicePixelsAtRatioTwo)
{
    const QImage surface = Drawn(2, [](DeviceContext& dc) { DrawLine(dc, 10, 20, 50, 20, PenStyle::Solid, 3, Red); });
    // The square pen on client pixels 10..49 covers client rows 19..21 and columns 9..50:
    // device rows 38..43 and columns 18..101.
    for (int y = 36; y <= 45; ++y) {
        const bool inside = y >= 38 && y <= 43;
        EXPECT_EQ(surface.pixel(60, y), inside ? Red : Cyan) << "device row " << y;
    }
    EXPECT_EQ(surface.pixel(17, 40), Cyan);
    EXPECT_EQ(surface.pixel(18, 40), Red);
    EXPECT_EQ(surface.pixel(101, 40), Red);
    EXPECT_EQ(surface.pixel(102, 40), Cyan);
}

// A slanted line is walked at device resolution: it covers the blocks of its first and last
// client pixels and stays within the blocks of its ratio-1 pixels' bounds, but is no staircase
// of blocks.
struct SlantCase {
    const char* name;
    QPoint from;
    QPoint to;
    int width;
};

void PrintTo(const SlantCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlantedLine : public ::testing::TestWithParam<SlantCase> {};

TEST_P(SlantedLine, RunsAtFullResolutionBetweenTheScaledEnds)
{
    const SlantCase& c = GetParam();
    const auto draw = [&c](DeviceContext& dc) {
        DrawLine(dc, c.from.x(), c.from.y(), c.to.x(), c.to.y(), PenStyle::Solid, c.width, Red);
    };
    const QImage atOne = Drawn(1, draw);
    const QImage atTwo = Drawn(2, draw);
    QRect bounds;
    for (int y = 0; y < atOne.height(); ++y) {
        for (int x = 0; x < atOne.width(); ++x) {
            if (atOne.pixel(x, y) == Red) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    const QRect scaledBounds(bounds.topLeft() * 2, bounds.size() * 2);
    for (int y = 0; y < atTwo.height(); ++y) {
        for (int x = 0; x < atTwo.width(); ++x) {
            if (atTwo.pixel(x, y) == Red) {
                ASSERT_TRUE(scaledBounds.contains(x, y)) << "device pixel (" << x << ", " << y << ")";
            }
        }
    }
    // The blocks of the first pixel's stamp are covered.
    const int lo = c.width / 2;
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(atTwo.pixel(2 * (c.from.x() - lo) + k % 2, 2 * (c.from.y() - lo) + k / 2), Red);
    }
    EXPECT_GT(MixedBlocks(atTwo, 2, QRect(0, 0, kClientWidth, kClientHeight)), 0);
}

INSTANTIATE_TEST_SUITE_P(Slopes, SlantedLine,
                         ::testing::Values(SlantCase{"Diagonal", {2, 2}, {40, 40}, 1},
                                           SlantCase{"Shallow", {1, 3}, {60, 15}, 3},
                                           SlantCase{"SteepUpward", {30, 44}, {36, 4}, 4},
                                           SlantCase{"WideLeftward", {58, 10}, {6, 30}, 5}),
                         [](const auto& param) { return std::string(param.param.name); });

class ScaledText : public ::testing::TestWithParam<int> {};

TEST_P(ScaledText, FillsExactlyTheScaledCellsAtFullResolution)
{
    const int scale = GetParam();
    const auto draw = [](DeviceContext& dc) {
        dc.SetTextColor(Navy);
        dc.TextOut(3, 5, std::string_view("Ag 19,"), 7);
    };
    const QImage atOne = Drawn(1, draw);
    const QImage scaled = Drawn(scale, draw);
    const QRect cells(
        3, 5, SystemFont::TextWidth(SystemFont::Cells(QStringLiteral("Ag 19,"), 7)), SystemFont::CellHeight);

    // Outside the cells nothing changed; inside, the LightGray background and Navy ink.
    for (int y = 0; y < scaled.height(); ++y) {
        for (int x = 0; x < scaled.width(); ++x) {
            if (!cells.contains(x / scale, y / scale)) {
                ASSERT_EQ(scaled.pixel(x, y), Cyan) << "device pixel (" << x << ", " << y << ")";
            }
        }
    }
    EXPECT_EQ(scaled.pixel(cells.right() * scale + scale - 1, cells.bottom() * scale + scale - 1), LightGray);
    // The ink covers about as much of the cells as at ratio 1...
    const int inkOne = InkPixels(atOne);
    const int inkScaled = InkPixels(scaled);
    const double share = double(inkScaled) / (scale * scale * inkOne);
    EXPECT_GT(share, 0.6);
    EXPECT_LT(share, 1.6);
    // ...but drawn on the device pixels, not as blocks of the ratio-1 text.
    EXPECT_GT(MixedBlocks(scaled, scale, cells), 20);
    EXPECT_NE(FirstDifference(scaled, BlownUp(atOne, scale)), "");
}

INSTANTIATE_TEST_SUITE_P(Ratios, ScaledText, ::testing::Values(2, 3));

TEST(ScaledSurface, DeviceContextTakesItsScaleFromTheSurfaceRatio)
{
    QImage plain(10, 10, QImage::Format_RGB32);
    QImage doubled = ClientSurface(2);
    EXPECT_EQ(DeviceContext(plain).Scale(), 1);
    EXPECT_EQ(DeviceContext(doubled).Scale(), 2);
}

}  // namespace
}  // namespace varneth
