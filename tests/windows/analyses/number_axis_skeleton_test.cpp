// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The common skeleton of the number-axis chart windows: frame, axes and the
// two-row number labels, each window with its label colours.
#include "drawing/palette.h"
#include "tests/windows/analyses/chart_window_test_support.h"

namespace varneth::testing {
namespace {

struct SkeletonCase {
    const char* name;
    int mainButton;
    QRgb labelColour;        // every label but the tested number's
    QRgb testedLabelColour;  // the label of TestedNumber 1
};

void PrintTo(const SkeletonCase& c, std::ostream* os)
{
    *os << c.name;
}

class NumberAxisSkeleton : public ChartWindowTest, public ::testing::WithParamInterface<SkeletonCase> {};

TEST_P(NumberAxisSkeleton, DrawsFrameAxesAndTwoRowLabels)
{
    const SkeletonCase& c = GetParam();
    Open(c.mainButton);

    // Frame of width 3 centred on (1, 1)-(637, 439), right and bottom exclusive.
    EXPECT_EQ(Pixel(0, 200), Palette::Red);
    EXPECT_EQ(Pixel(2, 200), Palette::Red);
    EXPECT_EQ(Pixel(300, 0), Palette::Red);
    EXPECT_EQ(Pixel(635, 200), Palette::Red);
    EXPECT_EQ(Pixel(300, 437), Palette::Red);
    EXPECT_EQ(Pixel(3, 200), Palette::LightGray);
    // Horizontal axis (38, 357)-(630, 357) and vertical axis (40, 5)-(40, 356).
    EXPECT_EQ(Pixel(37, 357), Palette::Green);
    EXPECT_EQ(Pixel(629, 358), Palette::Green);
    EXPECT_NE(Pixel(631, 357), Palette::Green);
    EXPECT_EQ(Pixel(39, 4), Palette::Green);
    EXPECT_EQ(Pixel(41, 300), Palette::Green);
    EXPECT_NE(Pixel(40, 3), Palette::Green);

    for (int n = 1; n <= 39; ++n) {
        const QRgb colour = n == 1 ? c.testedLabelColour : c.labelColour;
        const std::string label = Field(n, 2);
        EXPECT_TRUE(TextAt(15 * n + 35, 363, label.substr(0, 1), 1, colour)) << c.name << " label " << n;
        EXPECT_TRUE(TextAt(15 * n + 35, 376, label.substr(1, 1), 1, colour)) << c.name << " label " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, NumberAxisSkeleton,
                         ::testing::Values(SkeletonCase{"frequency", 1000, Palette::Yellow, Palette::Yellow},
                                           SkeletonCase{"conjunction", 1002, Palette::Maroon, Palette::Yellow},
                                           SkeletonCase{"overdue", 1003, Palette::Yellow, Palette::Yellow}),
                         [](const ::testing::TestParamInfo<SkeletonCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace varneth::testing
