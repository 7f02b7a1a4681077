// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "shell/window_modules.h"

namespace varneth {

// Registers every window module built into the program.
void RegisterBuiltInWindows(WindowModuleRegistry& registry);

}  // namespace varneth
