#include "tools/report/report_commands.h"

#include <array>

namespace varneth::report {

std::span<const ReportCommand> ReportCommands()
{
    static const std::array commands{
        ReportCommand{"dates", "FROM [TO]", RunDates, false},
        ReportCommand{"random", "--seed S", RunRandom, false},
        ReportCommand{"history", "", RunHistory, false},
    };
    return commands;
}

}  // namespace varneth::report
