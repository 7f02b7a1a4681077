// varneth-render: the render command of varneth-report in a program of its
// own, so that only pictures load Qt Gui and Widgets; varneth-report hands
// `render` over to it with all of its arguments.
#include "tools/report/render_command.h"
#include "tools/report/report_commands.h"
#include "tools/report/report_tool.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    using namespace varneth::report;
    static const ReportCommand commands[]{RenderCommand(RenderWindow, nullptr, RenderWindowsHelp)};
    return RunReportTool(argc, argv, commands, [](int& count, char** arguments) -> std::unique_ptr<QCoreApplication> {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(count, arguments);
    });
}
