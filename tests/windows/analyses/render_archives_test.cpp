// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// varneth-report render of the frequency chart and the trend graph, opened
// over their date selections on the chosen draw.
#include "drawing/palette.h"
#include "tests/support/shell_test.h"

#include <QImage>
#include <QProcess>

namespace varneth::testing {
namespace {

class RenderArchives : public ::testing::Test {
protected:
    RenderArchives() { EnsureApplication(); }
    QImage Run(const QStringList& args)
    {
        const QString out = dir.filePath(QStringLiteral("out.png"));
        QProcess tool;
        tool.start(QStringLiteral(VARNETH_BINARY_DIR "/bin/varneth-report"),
                   QStringList{QStringLiteral("render")} + args + QStringList{QStringLiteral("--out"), out});
        tool.waitForFinished(60000);
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return QImage(out);
    }
    QTemporaryDir dir;
};

TEST_F(RenderArchives, ChartThroughTheFirstDraw)
{
    const QImage image = Run({QStringLiteral("chart"), QStringLiteral("--select"), QStringLiteral("0")});
    ASSERT_EQ(image.size(), QSize(640, 440));
    // Number 5's bar reaches the top of the scale, number 6's is a stub.
    EXPECT_EQ(image.pixel(15 * 5 + 39, 24), Palette::Purple);
    EXPECT_NE(image.pixel(15 * 6 + 39, 24), Palette::Purple);
}

TEST_F(RenderArchives, TrendFromTheFirstDrawForTheChosenNumber)
{
    // Number 5 is in draw 0: the curve's second point is at (8, 213).
    const QImage image = Run({QStringLiteral("trend"),
                              QStringLiteral("--select"),
                              QStringLiteral("0"),
                              QStringLiteral("--number"),
                              QStringLiteral("5")});
    ASSERT_EQ(image.size(), QSize(640, 440));
    EXPECT_EQ(image.pixel(8, 211), Palette::Red);
    EXPECT_NE(image.pixel(8, 223), Palette::Red);
}

}  // namespace
}  // namespace varneth::testing
