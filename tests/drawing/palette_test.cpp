// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/palette.h"

#include <gtest/gtest.h>

namespace varneth {
namespace {

// Pins each listed palette constant to its exact red, green, blue and alpha values. Every row
// pairs a constant with the channels expected of it, and its name labels the test and any failure
// message. A channel that is off by one fails: Navy's blue must be 127, not 128.
struct NamedColour {
    const char* name;
    QRgb colour;
    int red, green, blue;
};

void PrintTo(const NamedColour& c, std::ostream* os)
{
    *os << c.name;
}

class PaletteTest : public ::testing::TestWithParam<NamedColour> {};

TEST_P(PaletteTest, HasTheExactChannels)
{
    const NamedColour& c = GetParam();
    EXPECT_EQ(qRed(c.colour), c.red);
    EXPECT_EQ(qGreen(c.colour), c.green);
    EXPECT_EQ(qBlue(c.colour), c.blue);
    // Opacity matters for comparisons: QImage::pixel() on an RGB32 image returns alpha 255, so a
    // constant with another alpha would not equal the pixel it had painted.
    EXPECT_EQ(qAlpha(c.colour), 255);
}

using namespace Palette;
INSTANTIATE_TEST_SUITE_P(
    Named, PaletteTest,
    ::testing::Values(NamedColour{"LightGray", LightGray, 192, 192, 192}, NamedColour{"Navy", Navy, 0, 0, 127},
                      NamedColour{"Yellow", Yellow, 255, 255, 0}, NamedColour{"Blue", Blue, 0, 0, 255},
                      NamedColour{"Maroon", Maroon, 127, 0, 0}, NamedColour{"Purple", Purple, 127, 0, 127},
                      NamedColour{"Red", Red, 255, 0, 0}, NamedColour{"Gray", Gray, 127, 127, 127},
                      NamedColour{"Magenta", Magenta, 255, 0, 255}, NamedColour{"Green", Green, 0, 127, 0},
                      NamedColour{"Black", Black, 0, 0, 0}, NamedColour{"Violet", Violet, 127, 0, 255},
                      NamedColour{"Lime", Lime, 0, 255, 0}, NamedColour{"Orange", Orange, 255, 127, 0},
                      NamedColour{"Cyan", Cyan, 0, 255, 255}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace varneth
