#pragma once

#include "tools/report/command_declaration.h"

namespace varneth::report {

// The render command as both programs know it: varneth-report lists it and
// hands it over (`handOver`), varneth-render parses and runs it (`run`).
ReportCommand RenderCommand(int (*run)(ReportContext&), int (*handOver)());

}  // namespace varneth::report
