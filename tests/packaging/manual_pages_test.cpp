// The manual pages document every command and option the programs take: the
// programs' own --help is the list to check them against, so a command or
// option added to a program fails here until its page describes it.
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

TEST(ManualPages, ReportPageHasEveryCommandWithItsOptions)
{
    const QString page = ManualPage("varneth-report");
    const QString help = Help("varneth-report");
    const qsizetype commandsAt = help.indexOf(QLatin1String("commands:\n"));
    ASSERT_GE(commandsAt, 0) << help.toStdString();

    for (const QString& option : RoffOptions(help.left(commandsAt)))
        EXPECT_TRUE(Section(page, QStringLiteral(".SH OPTIONS")).contains(option)) << option.toStdString();

    const QStringList commands = help.mid(commandsAt).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    ASSERT_FALSE(commands.isEmpty());
    for (const QString& line : commands) {
        const QString name = line.trimmed().section(QLatin1Char(' '), 0, 0);
        const QString section = Section(page, QStringLiteral(".SS \"%1").arg(name));
        ASSERT_FALSE(section.isEmpty()) << "no subsection for " << name.toStdString();
        for (const QString& option : RoffOptions(line))
            EXPECT_TRUE(section.contains(option)) << name.toStdString() << " " << option.toStdString();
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
