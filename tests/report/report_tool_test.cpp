// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/history_file.h"
#include "tests/history/history_fixtures.h"
#include "tests/report/report_run.h"
#include "tools/report/report_commands.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varneth {
namespace {

using testing::Report;
using testing::ReportRun;

TEST(ReportDates, JsonGivesEveryTextAsDrawn)
{
    const ReportRun run = Report({"--json", "dates", "0", "1"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(run.out).array();
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject first = rows[0].toObject();
    EXPECT_EQ(first["index"].toInt(), 0);
    EXPECT_EQ(first["weekday"].toString(), "Tuesday");
    EXPECT_EQ(first["date"].toString(), "1992-02-04");
    EXPECT_EQ(first["text"].toString(), "Tuesday February  4, 1992");
    EXPECT_EQ(first["chart_end"].toString(), "Tuesday February  4, 1992     (1 Draw)");
    EXPECT_EQ(first["trend_end"].toString(), "Tuesday  February  4, 1992");
    EXPECT_EQ(rows[1].toObject()["chart_end"].toString(), "Thursday February  6, 1992    (2 Draws)");
}

TEST(ReportRandom, SetForASeed)
{
    const ReportRun run = Report({"random", "--seed", "0", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject result = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(result["seed"].toInt(), 0);
    ASSERT_EQ(result["set"].toArray().size(), 5);
    EXPECT_EQ(result["set"].toArray()[0].toInt(), 1);
}

TEST(ReportHistory, ExportsTheGivenFileAsStored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("h.csv");
    const QByteArray text = SerializeHistory(testing::MakeArchive(230));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    const ReportRun run = Report({"--history", path, "history"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, text);
}

TEST(ReportErrors, BadArgumentsAndUnreadableHistoryExitWithTwo)
{
    const std::vector<QStringList> cases{
        {"dates", "-1"},
        {"dates", "32768"},
        {"dates", "10", "5"},
        {"dates", "x"},
        {"random"},
        {"random", "--seed", "-3"},
        {"random", "--seed", "1", "--seed", "2"},
        {"random", "--seed", "1", "extra"},
        // A repeated option is refused rather than its second value ignored.
        {"regression", "--number", "1", "--number", "2"},
        {"conjunction", "--number", "1", "--span", "10", "--span", "200"},
        {"--history", "/nonexistent/history.csv", "history"},
        {"no-such-command"},
        {},
    };
    for (const QStringList& args : cases) {
        const ReportRun run = Report(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(run.err.isEmpty()) << args.join(' ').toStdString();
        EXPECT_TRUE(run.out.isEmpty()) << args.join(' ').toStdString();
    }
}

class CommandHelp : public ::testing::TestWithParam<report::ReportCommand> {};

// "COMMAND --help" needs none of the command's required words or options.
TEST_P(CommandHelp, PrintsItsUsageAndEveryOptionAndExitsZero)
{
    const report::ReportCommand& command = GetParam();
    const ReportRun run = Report({QLatin1String(command.name), "--help"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    const QString help = QString::fromUtf8(run.out);
    EXPECT_TRUE(help.startsWith(
        QStringLiteral("usage: varneth-report [--history FILE] [--json] %1").arg(QLatin1String(command.name))))
        << help.toStdString();
    for (const report::CommandOption& option : command.options)
        EXPECT_TRUE(help.contains(QStringLiteral("\n  --%1 ").arg(QLatin1String(option.name)))) << option.name;
    for (const report::CommandArgument& argument : command.arguments)
        EXPECT_TRUE(help.contains(QStringLiteral("\n  %1 ").arg(QLatin1String(argument.name)))) << argument.name;
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, CommandHelp, ::testing::ValuesIn(report::ReportCommands()),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace varneth
