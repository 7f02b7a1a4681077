// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/report/command_declaration.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace varneth::report {
namespace {

constexpr CommandOption kJsonOption{"json", nullptr, "print the figures as JSON instead of text"};

QString OptionWithValue(const CommandOption& option)
{
    QString text = QStringLiteral("--") + QLatin1String(option.name);
    if (option.valueName)
        text += QLatin1Char(' ') + QLatin1String(option.valueName);
    return text;
}

// "  --span 200|100|50|25|10  the span of draws", the names in one column.
void AppendTable(QString& text, const QList<std::pair<QString, QString>>& rows)
{
    qsizetype width = 0;
    for (const auto& row : rows)
        width = std::max(width, row.first.size());
    for (const auto& [name, description] : rows)
        text += QStringLiteral("  %1  %2\n").arg(name, -static_cast<int>(width)).arg(description);
}

}  // namespace

const CommandOption& AsOfOption()
{
    static constexpr CommandOption asOf{"as-of", "I", "the figures as they were right after draw I"};
    return asOf;
}

std::span<const CommandOption> EveryCommandsOptions()
{
    static constexpr std::array options{
        kJsonOption,
        CommandOption{"help", nullptr, "print this help and exit"},
    };
    return options;
}

std::span<const CommandOption> ToolOptions()
{
    static constexpr std::array options{
        CommandOption{"history", "FILE", "read FILE instead of the history the desktop program would load"},
        kJsonOption,
        CommandOption{"help", nullptr, "print the usage and the list of commands and exit"},
        CommandOption{"version", nullptr, "print the name and version and exit"},
    };
    return options;
}

QString CommandUsage(const ReportCommand& command)
{
    QStringList words;
    for (const CommandArgument& argument : command.arguments) {
        const QString name = QLatin1String(argument.name);
        words << (argument.optional ? QStringLiteral("[%1]").arg(name) : name);
    }
    for (const CommandOption& option : command.options) {
        const QString text = OptionWithValue(option);
        if (option.required)
            words << text;
        else
            words << QStringLiteral("[%1]%2").arg(text, option.repeatable ? QStringLiteral("...") : QString());
    }
    QString usage = words.join(QLatin1Char(' '));
    if (command.takesAsOf)
        usage += QStringLiteral(" [%1]").arg(OptionWithValue(AsOfOption()));
    return usage;
}

QString CommandHelp(const ReportCommand& command)
{
    QString synopsis = QLatin1String(command.name);
    if (const QString usage = CommandUsage(command).trimmed(); !usage.isEmpty())
        synopsis += QLatin1Char(' ') + usage;
    QString text = QStringLiteral("usage: varneth-report [--history FILE] [--json] %1\n%2\n")
                       .arg(synopsis, QLatin1String(command.summary));
    if (!command.arguments.empty()) {
        QList<std::pair<QString, QString>> rows;
        for (const CommandArgument& argument : command.arguments)
            rows.append({QLatin1String(argument.name), QLatin1String(argument.description)});
        text += QStringLiteral("arguments:\n");
        AppendTable(text, rows);
    }
    QList<std::pair<QString, QString>> rows;
    for (const CommandOption& option : command.options) {
        const char* note = option.required ? " (required)" : option.repeatable ? " (may be given more than once)" : "";
        rows.append({OptionWithValue(option), QLatin1String(option.description) + QLatin1String(note)});
    }
    if (command.takesAsOf)
        rows.append({OptionWithValue(AsOfOption()), QLatin1String(AsOfOption().description)});
    for (const CommandOption& option : EveryCommandsOptions())
        rows.append({OptionWithValue(option), QLatin1String(option.description)});
    text += QStringLiteral("options:\n");
    AppendTable(text, rows);
    if (command.moreHelp)
        text += command.moreHelp();
    return text;
}

}  // namespace varneth::report
