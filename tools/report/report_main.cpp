// varneth-report: the command-line companion of the analyzer. It reads the
// same history the desktop program would load (or the one given with
// --history) and prints the figures the windows paint.
#include "tools/report/report_commands.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace {

void PrintUsage(std::FILE* to)
{
    std::fputs("usage: varneth-report [--history FILE] [--json] COMMAND [ARGS]\n"
               "       varneth-report --help | --version\ncommands:\n",
               to);
    for (const auto& command : varneth::report::ReportCommands())
        std::fprintf(to, "  %s %s%s\n", command.name, command.usage, command.takesAsOf ? " [--as-of I]" : "");
}

}  // namespace

int main(int argc, char* argv[])
{
    using namespace varneth::report;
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
            PrintUsage(stdout);
            return 0;
        } else if (option == QLatin1String("--version")) {
            std::printf("varneth-report %s\n", VARNETH_VERSION);
            return 0;
        } else {
            std::fprintf(stderr, "varneth-report: unknown option %s\n", option.toLocal8Bit().constData());
            PrintUsage(stderr);
            return 2;
        }
    }
    if (args.isEmpty()) {
        PrintUsage(stderr);
        return 2;
    }
    // --json may also follow the command.
    if (args.removeAll(QStringLiteral("--json")) > 0)
        json = true;
    const QString name = args.takeFirst();

    for (const auto& command : ReportCommands()) {
        if (name != QLatin1String(command.name))
            continue;
        std::unique_ptr<QCoreApplication> app;
        if (command.needsWidgets) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QApplication>(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        try {
            ReportContext context(args, json, historyPath, command.takesAsOf);
            return command.run(context);
        } catch (const UsageError& error) {
            std::fprintf(stderr, "varneth-report %s: %s\n", command.name, error.what());
            return 2;
        }
    }
    std::fprintf(stderr, "varneth-report: unknown command %s\n", name.toLocal8Bit().constData());
    PrintUsage(stderr);
    return 2;
}
