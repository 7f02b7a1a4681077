// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual pages document every command and option the programs take: the
// report tool's declarations of its commands and the analyzer's own --help
// are the lists to check them against, so a command or option added to a
// program fails here until its page describes it.
#include "tests/support/shell_test.h"
#include "tools/report/report_commands.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace varneth {
namespace {

QString ManualPage(const char* name)
{
    QFile file(QStringLiteral(VARNETH_SOURCE_DIR "/doc/man/%1.1.in").arg(QLatin1String(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    return QString::fromUtf8(file.readAll());
}

QString Help(const char* program)
{
    QProcess process;
    process.start(QStringLiteral(VARNETH_BINARY_DIR "/bin/") + program, {QStringLiteral("--help")});
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_EQ(process.exitCode(), 0);
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The text of a section (.SH) or subsection (.SS) of a page, up to the next heading.
QString Section(const QString& page, const QString& heading)
{
    const qsizetype start = page.indexOf(heading);
    if (start < 0)
        return {};
    static const QRegularExpression next(QStringLiteral("\n\\.S[HS] "));
    const qsizetype end = page.indexOf(next, start + heading.size());
    return page.mid(start, end < 0 ? -1 : end - start);
}

// Every --option a text names, as roff writes it (\-\-option).
QStringList RoffOptions(const QString& text)
{
    static const QRegularExpression option(QStringLiteral("--[a-z][a-z-]*"));
    QStringList options;
    for (const auto& match : option.globalMatch(text))
        options << QString(match.captured()).replace(QLatin1String("-"), QLatin1String("\\-"));
    options.removeDuplicates();
    return options;
}

// An option as roff writes it: \-\-as\-of.
QString RoffOption(const report::CommandOption& option)
{
    return QStringLiteral("--%1").arg(QLatin1String(option.name)).replace(QLatin1String("-"), QLatin1String("\\-"));
}

TEST(ManualPages, ReportPageHasEveryCommandWithItsOptions)
{
    const QString page = ManualPage("varneth-report");
    for (const report::CommandOption& option : report::ToolOptions())
        EXPECT_TRUE(Section(page, QStringLiteral(".SH OPTIONS")).contains(RoffOption(option))) << option.name;

    for (const report::ReportCommand& command : report::ReportCommands()) {
        const QString section = Section(page, QStringLiteral(".SS \"%1").arg(QLatin1String(command.name)));
        ASSERT_FALSE(section.isEmpty()) << "no subsection for " << command.name;
        for (const report::CommandOption& option : command.options)
            EXPECT_TRUE(section.contains(RoffOption(option))) << command.name << " --" << option.name;
        if (command.takesAsOf) {
            EXPECT_TRUE(section.contains(RoffOption(report::AsOfOption()))) << command.name << " --as-of";
        }
    }
}

// render's windows are those the window modules register.
TEST(ManualPages, ReportPageNamesEveryWindowRenderDraws)
{
    const QString render = Section(ManualPage("varneth-report"), QStringLiteral(".SS \"render"));
    for (const KindSetup* setup : testing::BuiltInKinds().Setups()) {
        const QString name = QString::fromLatin1(setup->render.name).replace(QLatin1String("-"), QLatin1String("\\-"));
        EXPECT_TRUE(render.contains(QStringLiteral(".BR %1 ").arg(name)) ||
                    render.contains(QStringLiteral(" %1 ").arg(name)))
            << setup->render.name;
    }
}

TEST(ManualPages, AnalyzerPageHasEveryOption)
{
    const QString options = Section(ManualPage("varneth-analyzer"), QStringLiteral(".SH OPTIONS"));
    const QStringList helpOptions = RoffOptions(Help("varneth-analyzer"));
    ASSERT_FALSE(helpOptions.isEmpty());
    for (const QString& option : helpOptions)
        EXPECT_TRUE(options.contains(option)) << option.toStdString();
}

TEST(ManualPages, EveryPageHasTheSectionsUsersLookFor)
{
    for (const char* name : {"varneth-analyzer", "varneth-report"}) {
        const QString page = ManualPage(name);
        for (const char* heading : {".SH NAME",
                                    ".SH SYNOPSIS",
                                    ".SH DESCRIPTION",
                                    ".SH OPTIONS",
                                    ".SH EXIT STATUS",
                                    ".SH FILES",
                                    ".SH ENVIRONMENT"})
            EXPECT_TRUE(page.contains(QLatin1String(heading))) << name << " " << heading;
    }
}

}  // namespace
}  // namespace varneth
