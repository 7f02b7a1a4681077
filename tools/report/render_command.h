#pragma once

#include "tools/report/command_declaration.h"

namespace varneth::report {

// The render command as both programs know it: varneth-report lists it and
// hands it over (`handOver`), varneth-render parses and runs it (`run`) and
// lists the windows in its --help (`windowsHelp`).
ReportCommand RenderCommand(int (*run)(ReportContext&), int (*handOver)(), QString (*windowsHelp)() = nullptr);

}  // namespace varneth::report
