#include "shell/kind_behaviour.h"

#include "shell/analysis_window.h"

namespace varneth {

void KindBehaviour::SelectionChanged(AnalysisWindow& window, SelectionChange)
{
    window.InvalidateChartArea();
}

}  // namespace varneth
