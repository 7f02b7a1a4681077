#pragma once

#include "shell/window_modules.h"

namespace varneth {

// Registers every window module built into the program.
void RegisterBuiltInWindows(WindowModuleRegistry& registry);

}  // namespace varneth
