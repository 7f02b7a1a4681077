#pragma once

#include <span>

namespace varneth {

// Every kind of window, by the WindowState code each sets while it is open;
// each kind's module declares it with a KindSetup.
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
// No kind: the main window's parent, or a number no kind has.
inline constexpr int kNoKind = -1;

// A push button of a window, at client coordinates; never a default button.
struct ButtonSetup {
    int id;
    const char* text;
    int x, y, width, height;
};

// A help item of a menu and the dialog resource it shows.
struct HelpItem {
    int command = 0;  // 0: none
    const char* dialog = nullptr;
};

// What a window module declares about its kind, in one place: what the
// common construction sets up before the kind's own initialisation runs, where
// the window stands and how it is opened.
struct KindSetup {
    // The WindowState while the window is open.
    int code;
    const char* caption;
    // The menu resource name.
    const char* menu;
    // The window it opens over and returns to; kNoKind for the main window.
    int parentKind;
    // In creation (tab) order.
    std::span<const ButtonSetup> buttons;
    // Opens on the past 200 draws.
    bool resetsDrawsToTest;
    // The help item of its own menu (the main window's: About).
    HelpItem help;
    // A first-level window's help item in the main window's menu.
    HelpItem mainMenuHelp;
    // The main-window button that opens a first-level window.
    int openedBy = 0;
};

}  // namespace varneth
