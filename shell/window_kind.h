#pragma once

#include <span>

namespace varneth {

// The kinds of window, by the WindowState code each sets while it is open.
enum WindowKind : int {
    kMainWindow = 0,
    kFrequencyAnalyzer = 1,
    kRegressionAnalyzer = 2,
    kConjunctionAnalyzer = 3,
    kOverdueChart = 4,
    kFrequencyChartSelect = 5,
    kPatternsView = 6,
    kEntrySelect = 7,
    kTrendSelect = 8,
    kSkippingTable = 9,
    kRandomGenerator = 10,
    kFrequencyChart = 11,
    kTrendGraph = 12,
    kDrawEntry = 13,
};
inline constexpr int kWindowKindCount = 14;
inline constexpr int kNoParent = -1;

// A push button of a window, at client coordinates; never a default button.
struct ButtonSetup {
    int id;
    const char* text;
    int x, y, width, height;
};

// What the constructor of a kind sets up before its own initialisation runs.
struct KindSetup {
    int code;             // the WindowState while the window is open
    const char* caption;
    const char* menu;     // menu resource name
    int parentKind;       // kNoParent for the main window
    std::span<const ButtonSetup> buttons;  // in creation (tab) order
    bool resetsDrawsToTest;  // opens on the past 200 draws
};

// The constructor data of kind `code` (0..13).
const KindSetup& KindSetupFor(int code);

// The kind a main-window button 1000..1009 opens, or -1 for any other id.
int KindOpenedByMainButton(int buttonId);

}  // namespace varneth
