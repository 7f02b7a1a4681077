// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// varneth-report render for the date selections and the entry window, with
// --select and --click.
#include "drawing/palette.h"
#include "tests/windows/history/date_window_fixture.h"

#include <QImage>
#include <QProcess>

namespace varneth::testing {
namespace {

struct RenderCase {
    const char* name;
    QStringList args;
    int exitCode;
    QPoint red;  // a pixel that must be Red: the selected day's frame or a chosen number's mark
};
void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.name;
}

class RenderDates : public ::testing::TestWithParam<RenderCase> {
protected:
    RenderDates() { EnsureApplication(); }
    QTemporaryDir dir;
};

TEST_P(RenderDates, ShowsTheSelectedDrawOrRefusesASelectionOutOfReach)
{
    const RenderCase& c = GetParam();
    const QString out = dir.filePath(QStringLiteral("out.png"));
    QProcess tool;
    tool.start(QStringLiteral(VARNETH_BINARY_DIR "/bin/varneth-report"),
               QStringList{QStringLiteral("render")} + c.args + QStringList{QStringLiteral("--out"), out});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), c.exitCode) << tool.readAllStandardError().toStdString();
    const QImage image(out);
    if (c.exitCode != 0) {
        EXPECT_TRUE(image.isNull());
        return;
    }
    ASSERT_EQ(image.size(), QSize(640, 440));
    EXPECT_EQ(image.pixel(c.red), Palette::Red);
}

INSTANTIATE_TEST_SUITE_P(Windows, RenderDates,
                         ::testing::Values(
                             // Tuesday January 7, 1997, the next draw: row 2, column 3.
                             RenderCase{"EntrySelectNextDraw", {"entry-select", "--select", "1077"}, 0, {120, 127}},
                             RenderCase{"EntrySelectBeforeTheLast200", {"entry-select", "--select", "876"}, 2, {}},
                             RenderCase{"EntrySelectPastTheNextDraw", {"entry-select", "--select", "1078"}, 2, {}},
                             // Thursday February 29, 1996: row 5, column 5.
                             RenderCase{"ChartSelectLeapDay", {"chart-select", "--select", "809"}, 0, {200, 235}},
                             // Tuesday February 11, 1992: row 3, column 3.
                             RenderCase{"TrendSelect", {"trend-select", "--select", "3"}, 0, {120, 163}},
                             RenderCase{"TrendSelectNextDraw", {"trend-select", "--select", "1077"}, 2, {}},
                             // Number 1 chosen on the grid of the next draw: its mark.
                             RenderCase{
                                 "EntryClick", {"entry", "--select", "1077", "--click", "72,158"}, 0, {73, 146}}),
                         CaseName<RenderCase>);

}  // namespace
}  // namespace varneth::testing
