// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/window_modules.h"

namespace varneth {

// The window modules of the analyses, one per window: each sets the behaviour
// of its kind and adds the commands it serves.
void RegisterFrequencyWindow(WindowModuleRegistry& registry);
void RegisterRegressionWindow(WindowModuleRegistry& registry);
void RegisterConjunctionWindow(WindowModuleRegistry& registry);
void RegisterOverdueWindow(WindowModuleRegistry& registry);
void RegisterPatternsWindow(WindowModuleRegistry& registry);
void RegisterSkippingWindow(WindowModuleRegistry& registry);
void RegisterRandomWindow(WindowModuleRegistry& registry);
void RegisterFrequencyChartWindow(WindowModuleRegistry& registry);
void RegisterTrendWindow(WindowModuleRegistry& registry);

}  // namespace varneth
