// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Only render loads Qt Gui and Widgets: every other command runs on Qt Core,
// as the dynamic loader's own record of what it loaded shows.
#include "tests/report/report_run.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace varneth::testing {
namespace {

// The shared libraries the loader opened while the tool ran `args`.
QByteArray LoadedLibraries(const QStringList& args)
{
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_DEBUG", "libs");
    environment.insert("LD_DEBUG_OUTPUT", dir.filePath("loader"));
    const ReportRun run = Report(args, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QByteArray record;
    for (const QString& name : QDir(dir.path()).entryList({"loader.*"}, QDir::Files)) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        record += file.readAll();
    }
    EXPECT_TRUE(record.contains("libQt6Core")) << "the loader's record is there";
    return record;
}

class FiguresCommand : public ::testing::TestWithParam<QStringList> {};

TEST_P(FiguresCommand, LoadsNeitherQtGuiNorWidgets)
{
    const QByteArray loaded = LoadedLibraries(GetParam());
    EXPECT_FALSE(loaded.contains("libQt6Gui"));
    EXPECT_FALSE(loaded.contains("libQt6Widgets"));
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, FiguresCommand,
    ::testing::Values(QStringList{"frequency", "--span", "10"}, QStringList{"dates", "0"},
                      QStringList{"random", "--seed", "1"}, QStringList{"history"},
                      QStringList{"skipping", "--number", "1", "--span", "all"}, QStringList{"--help"}),
    [](const auto& caseInfo) {
        return caseInfo.param.front().mid(2 * caseInfo.param.front().startsWith("--")).toStdString();
    });

TEST(RenderCommand, LoadsQtWidgets)
{
    QTemporaryDir dir;
    EXPECT_TRUE(LoadedLibraries({"render", "main", "--out", dir.filePath("main.png")}).contains("libQt6Widgets"));
}

}  // namespace
}  // namespace varneth::testing
