#pragma once

#include "tools/report/report_context.h"

#include <span>

namespace varneth::report {

struct ReportCommand {
    const char* name;
    const char* usage;  // arguments after the command name
    int (*run)(ReportContext&);
    bool takesAsOf = false;  // "--as-of I": its figures as they were right after draw I
};

inline constexpr const char* kRenderUsage =
    "WINDOW [--number N] [--span S] [--select I] [--seed S] [--click X,Y]... [--scale 1|2|3] --out FILE.png";

// Every command of the tool, in the order the help lists them.
std::span<const ReportCommand> ReportCommands();

// Commands, one function each, defined in the commands_*.cpp files.
int RunDates(ReportContext&);
int RunRandom(ReportContext&);
int RunHistory(ReportContext&);
int RunFrequency(ReportContext&);
int RunRegression(ReportContext&);
int RunConjunction(ReportContext&);
int RunOverdue(ReportContext&);
int RunSkipping(ReportContext&);
int RunChart(ReportContext&);
int RunTrend(ReportContext&);
int RunCheck(ReportContext&);
int RunTickets(ReportContext&);
int RunBacktest(ReportContext&);
int RunFairness(ReportContext&);
int RunAudit(ReportContext&);
int RunImport(ReportContext&);
// Hands render over to varneth-render, which runs RenderWindow.
int RunRender(ReportContext&);
int RenderWindow(ReportContext&);

}  // namespace varneth::report
