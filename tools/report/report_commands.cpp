#include "tools/report/report_commands.h"

#include <array>

namespace varneth::report {

std::span<const ReportCommand> ReportCommands()
{
    static const std::array commands{
        ReportCommand{"dates", "FROM [TO]", RunDates, false},
        ReportCommand{"random", "--seed S", RunRandom, false},
        ReportCommand{"history", "", RunHistory, false},
        ReportCommand{"frequency", "--span 200|100|50|25|10", RunFrequency, false},
        ReportCommand{"regression", "--number N", RunRegression, false},
        ReportCommand{"conjunction", "--number N --span 200|100|50|25|10", RunConjunction, false},
        ReportCommand{"overdue", "", RunOverdue, false},
        ReportCommand{"skipping", "--number N --span 200|100|50|25|10|all", RunSkipping, false},
        ReportCommand{"chart", "--through I", RunChart, false},
        ReportCommand{"trend", "--from I --number N", RunTrend, false},
        ReportCommand{"render", "WINDOW [--number N] [--span S] [--select I] [--seed S] [--click X,Y]... --out FILE.png",
                      RunRender, true},
    };
    return commands;
}

}  // namespace varneth::report
