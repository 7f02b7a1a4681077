#include "tools/report/report_commands.h"

#include <array>

namespace varneth::report {

std::span<const ReportCommand> ReportCommands()
{
    static const std::array commands{
        ReportCommand{"dates", "FROM [TO]", RunDates},
        ReportCommand{"random", "--seed S", RunRandom},
        ReportCommand{"history", "", RunHistory},
        ReportCommand{"frequency", "--span 200|100|50|25|10", RunFrequency, true},
        ReportCommand{"regression", "--number N", RunRegression, true},
        ReportCommand{"conjunction", "--number N --span 200|100|50|25|10", RunConjunction, true},
        ReportCommand{"overdue", "", RunOverdue, true},
        ReportCommand{"skipping", "--number N --span 200|100|50|25|10|all", RunSkipping, true},
        ReportCommand{"chart", "--through I", RunChart, true},
        ReportCommand{"trend", "--from I --number N", RunTrend, true},
        ReportCommand{"check", "N1 N2 N3 N4 N5 [--from I] [--to J]", RunCheck, true},
        ReportCommand{"tickets", "FILE [--from I] [--to J]", RunTickets, true},
        ReportCommand{"backtest",
                      "--rule hot|cold|overdue|random [--span 200|100|50|25|10] [--from I] [--to J] [--seed S]",
                      RunBacktest},
        ReportCommand{"fairness", "[--span 200|100|50|25|10|all]", RunFairness, true},
        ReportCommand{"audit", "[--span 200|100|50|25|10|all] [--runs N] [--seed S]", RunAudit, true},
        ReportCommand{"import", "RESULTS [--dry-run]", RunImport},
        ReportCommand{"render", kRenderUsage, RunRender, true},
    };
    return commands;
}

}  // namespace varneth::report
