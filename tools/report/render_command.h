// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/report/command_declaration.h"

namespace varneth::report {

// The render command as both programs know it: varneth-report lists it and
// hands it over (`handOver`), varneth-render parses and runs it (`run`) and
// lists the windows in its --help (`windowsHelp`).
ReportCommand RenderCommand(int (*run)(ReportContext&), int (*handOver)(), QString (*windowsHelp)() = nullptr);

}  // namespace varneth::report
