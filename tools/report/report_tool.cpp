#include "tools/report/report_tool.h"

#include <cstdio>

namespace varneth::report {
namespace {

char** startArguments = nullptr;

void PrintUsage(std::FILE* to, std::span<const ReportCommand> commands)
{
    std::fputs(
        "usage: varneth-report [--history FILE] [--json] COMMAND [ARGS]\n"
        "       varneth-report --help | --version\ncommands:\n",
        to);
    for (const auto& command : commands)
        std::fprintf(to, "  %s %s%s\n", command.name, command.usage, command.takesAsOf ? " [--as-of I]" : "");
}

// Qt's warnings ("This plugin does not support propagateSizeHints()", a
// defaulted runtime folder) say nothing about the command's result; only a
// fatal error, which ends the program, is shown.
void KeepQtMessagesOffStderr(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "varneth-report: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

char** ToolArguments()
{
    return startArguments;
}

int RunReportTool(int argc, char* argv[], std::span<const ReportCommand> commands, MakeApplication makeApplication)
{
    startArguments = argv;
    qInstallMessageHandler(KeepQtMessagesOffStderr);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);

    bool json = false;
    QString historyPath;
    while (!args.isEmpty() && args.front().startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--json")) {
            json = true;
        } else if (option == QLatin1String("--history") && !args.isEmpty()) {
            historyPath = args.takeFirst();
        } else if (option == QLatin1String("--help")) {
            PrintUsage(stdout, commands);
            return 0;
        } else if (option == QLatin1String("--version")) {
            std::printf("varneth-report %s\n", VARNETH_VERSION);
            return 0;
        } else {
            std::fprintf(stderr, "varneth-report: unknown option %s\n", option.toLocal8Bit().constData());
            PrintUsage(stderr, commands);
            return 2;
        }
    }
    if (args.isEmpty()) {
        PrintUsage(stderr, commands);
        return 2;
    }
    // --json may also follow the command.
    if (args.removeAll(QStringLiteral("--json")) > 0)
        json = true;
    const QString name = args.takeFirst();

    for (const auto& command : commands) {
        if (name != QLatin1String(command.name))
            continue;
        const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
        try {
            ReportContext context(args, json, historyPath, command.takesAsOf);
            return command.run(context);
        } catch (const UsageError& error) {
            std::fprintf(stderr, "varneth-report %s: %s\n", command.name, error.what());
            return 2;
        }
    }
    std::fprintf(stderr, "varneth-report: unknown command %s\n", name.toLocal8Bit().constData());
    PrintUsage(stderr, commands);
    return 2;
}

}  // namespace varneth::report
