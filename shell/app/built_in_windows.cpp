/*
 * Passes one registry through the registration functions of the analysis and history windows, in
 * the listed order. Another built-in window joins by having its header included and its function
 * called here.
 */
#include "shell/app/built_in_windows.h"

#include "analyses/windows/analysis_windows.h"
#include "history/windows/date_selection_window.h"
#include "history/windows/entry_window.h"

namespace varneth {

void RegisterBuiltInWindows(WindowModuleRegistry& registry)
{
    RegisterFrequencyWindow(registry);
    RegisterRegressionWindow(registry);
    RegisterConjunctionWindow(registry);
    RegisterOverdueWindow(registry);
    RegisterDateSelectionWindows(registry);
    RegisterPatternsWindow(registry);
    RegisterSkippingWindow(registry);
    RegisterRandomWindow(registry);
    RegisterFrequencyChartWindow(registry);
    RegisterTrendWindow(registry);
    RegisterEntryWindow(registry);
}

}  // namespace varneth
