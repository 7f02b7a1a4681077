// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A window moved between screens of different device pixel ratios: the surface follows it.
// The offscreen platform here has two screens side by side, "low" at ratio 1 and "high" at
// ratio 2 (two_screens.json).
#include "tests/support/shell_test.h"

#include <QApplication>
#include <QScreen>

namespace varneth::testing {
namespace {

class TwoScreens : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Made before any test's EnsureApplication, which then finds it.
        static int argc = 3;
        static char name[] = "screen_ratio_tests";
        static char platform[] = "-platform";
        static char config[] = "offscreen:configfile=" VARNETH_SOURCE_DIR "/tests/shell/two_screens.json";
        static char* argv[] = {name, platform, config, nullptr};
        new QApplication(argc, argv);
    }
};

[[maybe_unused]] const auto* const kTwoScreens = ::testing::AddGlobalTestEnvironment(new TwoScreens);

class ScreenRatio : public ShellTest {
protected:
    // Moves `window` onto the screen at x and lets the platform tell it.
    static void MoveTo(AnalysisWindow& window, int x)
    {
        window.move(x, 0);
        QCoreApplication::processEvents();
    }
};

TEST_F(ScreenRatio, TheSurfaceFollowsTheWindowToAScreenOfAnotherRatio)
{
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    AnalysisWindow& main = Main();
    app->FlushPaints();
    MoveTo(main, 0);
    ASSERT_EQ(main.screen()->devicePixelRatio(), 1.0);
    EXPECT_EQ(main.SurfaceRatio(), 1);

    MoveTo(main, 1100);
    ASSERT_EQ(main.screen()->devicePixelRatio(), 2.0);
    EXPECT_EQ(main.SurfaceRatio(), 2);
    EXPECT_EQ(main.Surface().size(), QSize(1280, 880));
    // Redrawn sharp at the new ratio, and shown one surface pixel per screen pixel.
    app->FlushPaints();
    EXPECT_FALSE(main.HasPendingPaint());
    const QImage shown = main.ClientArea()->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(1280, 880));
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), main.ClientPicture(2).convertToFormat(QImage::Format_RGB32));

    MoveTo(main, 0);
    EXPECT_EQ(main.SurfaceRatio(), 1);
}

TEST_F(ScreenRatio, ASetRatioStaysWhereverTheWindowGoes)
{
    AnalysisWindow& main = Main();
    main.SetSurfaceRatio(3);
    MoveTo(main, 1100);
    MoveTo(main, 0);
    EXPECT_EQ(main.SurfaceRatio(), 3);
    main.SetSurfaceRatio(0);
    EXPECT_EQ(main.SurfaceRatio(), 1);
}

}  // namespace
}  // namespace varneth::testing
