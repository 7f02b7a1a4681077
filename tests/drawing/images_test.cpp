// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/images.h"
#include "drawing/palette.h"
#include "resources/compiled_resources.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

namespace varneth {
namespace {

// Loads the title bitmap and the icon from the compiled resources and checks their size, format
// and number of colours, plus the icon's transparency. Each test calls InitResources before it
// loads an image.
struct Picture {
    const char* name;
    const char* path;
    int width;
    int height;
};

void PrintTo(const Picture& p, std::ostream* os)
{
    *os << p.path;
}

class PictureTest : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureTest, LoadsAtItsSizeInSixteenColours)
{
    InitResources();
    const Picture& p = GetParam();
    const QImage image(QString::fromLatin1(p.path));
    // A failed load gives a null image, for which the checks below would mean nothing, so the test
    // stops here.
    ASSERT_FALSE(image.isNull()) << p.path;
    EXPECT_EQ(image.size(), QSize(p.width, p.height));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    // Indexed8 has room for 256 colours, so the table's length has to be checked separately.
    EXPECT_LE(image.colorCount(), 16);

    QSet<QRgb> used;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // pixel() returns the table's colour including alpha, so equal entries count once and
            // a transparent entry counts apart from an opaque one.
            used.insert(image.pixel(x, y));
        }
    }
    EXPECT_LE(used.size(), 16);
    EXPECT_GE(used.size(), 4) << "a picture, not a blank";
}

INSTANTIATE_TEST_SUITE_P(Resources, PictureTest,
                         ::testing::Values(Picture{"TitleBitmap", Images::TitleBitmap, 246, 155},
                                           Picture{"Icon", Images::Icon, 32, 32}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(PictureTest, IconIsTransparentAroundItsBall)
{
    InitResources();
    const QImage icon(QString::fromLatin1(Images::Icon));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(icon.pixel(16, 16)), 255);
}

}  // namespace
}  // namespace varneth
