#include "tools/report/report_commands.h"

#include <array>

namespace varneth::report {

std::span<const ReportCommand> ReportCommands()
{
    static const std::array commands{
        ReportCommand{"dates", "FROM [TO]", RunDates, false},
        ReportCommand{"random", "--seed S", RunRandom, false},
        ReportCommand{"history", "", RunHistory, false},
        ReportCommand{"frequency", "--span 200|100|50|25|10", RunFrequency, false, true},
        ReportCommand{"regression", "--number N", RunRegression, false, true},
        ReportCommand{"conjunction", "--number N --span 200|100|50|25|10", RunConjunction, false, true},
        ReportCommand{"overdue", "", RunOverdue, false, true},
        ReportCommand{"skipping", "--number N --span 200|100|50|25|10|all", RunSkipping, false, true},
        ReportCommand{"chart", "--through I", RunChart, false, true},
        ReportCommand{"trend", "--from I --number N", RunTrend, false, true},
        ReportCommand{"check", "N1 N2 N3 N4 N5 [--from I] [--to J]", RunCheck, false, true},
        ReportCommand{"fairness", "[--span 200|100|50|25|10|all]", RunFairness, false, true},
        ReportCommand{"import", "RESULTS [--dry-run]", RunImport, false},
        ReportCommand{"render", "WINDOW [--number N] [--span S] [--select I] [--seed S] [--click X,Y]... [--scale 1|2|3] --out FILE.png",
                      RunRender, true, true},
    };
    return commands;
}

}  // namespace varneth::report
