#pragma once

#include "shell/command_table.h"

namespace varneth {

// The commands every window shares: opening the windows from the main
// window, the exits, the help and About dialogs, the tested-number and span
// selections, the random generator's button and the routing of the internal
// commands 11115..11118 to the open window's behaviour.
void RegisterSharedCommands(CommandTable& table);

// The internal commands, sent with AnalysisWindow::SendInternalCommand.
inline constexpr int kShowCalendarCommand = 11115;
inline constexpr int kIndicatorUpdateCommand = 11116;
inline constexpr int kTableUpdateCommand = 11117;
inline constexpr int kEntryUpdateCommand = 11118;

}  // namespace varneth
