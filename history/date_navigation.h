#pragma once

// The navigation of the date-selection windows: the buttons kOneDrawBack ..
// kLastEnteredDraw and the Go Back and Go Forward items.
#include "resources/command_ids.h"

namespace varneth {

// The selected DrawIndex after `command` where the draws 0 to limit - 1 can
// be chosen (the chart and trend selections). Moves stop at either end;
// a command that is not a navigation leaves the selection as it is.
int StepArchiveSelection(int command, int selected, int limit);

// The RecentDraws slot (1..201) after `command` in the entry selection, where
// slot 201 is the next draw and "Last Entered Draw" is the newest, slot 200.
// Moves stop at either end; the commands this selection lacks ("First
// Entered Draw", the Go Back and Go Forward items) change nothing.
int StepRecentPosition(int command, int position);

}  // namespace varneth
