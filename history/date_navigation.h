#pragma once

namespace varneth {

// The navigation commands of the date-selection windows.
inline constexpr int kOneDrawBack = 1021;
inline constexpr int kOneDrawAhead = 1022;
inline constexpr int kEightDrawsBack = 1023;
inline constexpr int kEightDrawsAhead = 1024;
inline constexpr int kFirstEnteredDraw = 1025;
inline constexpr int kLastEnteredDraw = 1026;
// "Go Back" 100, 200, 500, 1000 draws; "Go Forward" the same steps.
inline constexpr int kGoBackFirst = 301;
inline constexpr int kGoBackLast = 304;
inline constexpr int kGoForwardFirst = 401;
inline constexpr int kGoForwardLast = 404;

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
