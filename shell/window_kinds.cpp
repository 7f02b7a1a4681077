#include "shell/window_kind.h"

#include <array>

namespace varneth {
namespace {

constexpr ButtonSetup kMainButtons[] = {
    {1000, "Frequency Analyses", 10, 260, 229, 35},
    {1001, "Regression Analyses", 30, 295, 229, 35},
    {1002, "Conjunction Analyses", 50, 330, 229, 35},
    {1003, "'OVERDUE' Chart", 70, 365, 229, 35},
    {1004, "Frequency Chart", 90, 400, 229, 35},
    {1005, "Patterns", 399, 260, 229, 35},
    {1008, "Skipping Habit Table", 379, 295, 229, 35},
    {1007, "Archives and Trend Analyses", 359, 330, 229, 35},
    {1006, "Enter New or Change Old Data", 339, 365, 229, 35},
    {1009, "Random Generator", 319, 400, 229, 35},
    {1010, "Exit Program", 259, 260, 120, 70},
};

constexpr ButtonSetup kSpanButtons[] = {
    {717, "200 Draws", 7, 395, 104, 40},
    {718, "100 Draws", 111, 395, 104, 40},
    {719, "50 Draws", 215, 395, 104, 40},
    {720, "25 Draws", 319, 395, 104, 40},
    {721, "10 Draws", 423, 395, 104, 40},
    {1013, "Exit", 527, 395, 105, 40},
};

constexpr ButtonSetup kRegressionButtons[] = {
    {1015, "Number DOWN", 7, 395, 208, 40},
    {1016, "Number UP", 215, 395, 208, 40},
    {1013, "Exit", 423, 395, 209, 40},
};

constexpr ButtonSetup kWideExitButton[] = {
    {1013, "Exit", 7, 395, 625, 40},
};

constexpr ButtonSetup kSkippingButtons[] = {
    {1015, "Number DN", 7, 395, 208, 40},
    {1016, "Number UP", 215, 395, 208, 40},
    {1013, "Exit", 423, 395, 209, 40},
};

constexpr ButtonSetup kRandomButtons[] = {
    {1019, "Generate New Random Numbers", 7, 386, 410, 50},
    {1013, "Exit", 417, 386, 215, 50},
};

constexpr ButtonSetup kChartSelectButtons[] = {
    {1020, "View Chart", 318, 310, 310, 60},
    {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},
    {1023, "8 Draws Back", 10, 350, 150, 40},
    {1025, "First Entered Draw", 10, 390, 150, 40},
    {1022, "1 Draw Ahead", 160, 310, 150, 40},
    {1024, "8 Draws Ahead", 160, 350, 150, 40},
    {1026, "Last Entered Draw", 160, 390, 150, 40},
};

constexpr ButtonSetup kTrendSelectButtons[] = {
    {1020, "View Graph", 318, 310, 310, 60},
    {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},
    {1023, "8 Draws Back", 10, 350, 150, 40},
    {1025, "First Entered Draw", 10, 390, 150, 40},
    {1022, "1 Draw Ahead", 160, 310, 150, 40},
    {1024, "8 Draws Ahead", 160, 350, 150, 40},
    {1026, "Last Entered Draw", 160, 390, 150, 40},
};

constexpr ButtonSetup kEntrySelectButtons[] = {
    {1020, "Enter/Change Data", 318, 310, 310, 60},
    {1013, "Exit", 318, 370, 310, 60},
    {1021, "1 Draw Back", 10, 310, 150, 40},
    {1023, "8 Draws Back", 10, 350, 150, 40},
    {1022, "1 Draw Ahead", 160, 310, 150, 40},
    {1024, "8 Draws Ahead", 160, 350, 150, 40},
    {1026, "Last Entered Draw", 10, 390, 300, 40},
};

constexpr ButtonSetup kFrequencyChartButtons[] = {
    {1017, "Exit", 403, 396, 230, 40},
};

constexpr ButtonSetup kTrendGraphButtons[] = {
    {1015, "Number DN", 7, 395, 208, 40},
    {1016, "Number UP", 215, 395, 208, 40},
    {1017, "Exit", 423, 395, 209, 40},
};

constexpr ButtonSetup kDrawEntryButtons[] = {
    {1000, "Save New Data and Exit", 353, 140, 279, 80},
    {1017, "Exit without Saving", 353, 356, 279, 80},
};

const std::array<KindSetup, kWindowKindCount> kKinds{{
    {kMainWindow, "Varneth Lottery Analyzer", "MENUM", kNoParent, kMainButtons, false},
    {kFrequencyAnalyzer, "Frequency Analyzer", "MENU1", kMainWindow, kSpanButtons, true},
    {kRegressionAnalyzer, "Regression Analyzer", "MENU2", kMainWindow, kRegressionButtons, true},
    {kConjunctionAnalyzer, "Conjunction Analyzer", "MENU3", kMainWindow, kSpanButtons, true},
    {kOverdueChart, "'OVERDUE' Chart", "MENU4", kMainWindow, kWideExitButton, true},
    {kFrequencyChartSelect, "Frequency Chart - Select Date", "MENU5", kMainWindow, kChartSelectButtons, false},
    {kPatternsView, "Patterns", "MENU6", kMainWindow, kWideExitButton, true},
    {kEntrySelect, "Enter New or Change Old Data - Select Date", "MENU7", kMainWindow, kEntrySelectButtons, false},
    {kTrendSelect, "Archives - Trend Graph Select Date", "MENU8", kMainWindow, kTrendSelectButtons, false},
    {kSkippingTable, "Skipping Habit Table", "MENU9", kMainWindow, kSkippingButtons, true},
    {kRandomGenerator, "Random Numbers Generator", "MENU0", kMainWindow, kRandomButtons, false},
    {kFrequencyChart, "Frequency Chart", "MENU_1", kFrequencyChartSelect, kFrequencyChartButtons, false},
    {kTrendGraph, "Trend Graph", "MENU_2", kTrendSelect, kTrendGraphButtons, false},
    {kDrawEntry, "Enter New Data", "MENU_3", kEntrySelect, kDrawEntryButtons, false},
}};

}  // namespace

const KindSetup& KindSetupFor(int code)
{
    return kKinds.at(static_cast<std::size_t>(code));
}

int KindOpenedByMainButton(int buttonId)
{
    // The buttons' ids follow the kinds' codes: 1000 opens kind 1, 1009 kind 10.
    if (buttonId >= 1000 && buttonId <= 1009)
        return buttonId - 999;
    return -1;
}

}  // namespace varneth
