#include "shell/owned_windows.h"

#include "shell/analysis_window.h"
#include "shell/analyzer_app.h"

#include <QPointer>

#include <algorithm>

namespace varneth {

void BringBackMinimizedWindowsAbove(AnalysisWindow& window)
{
    // Later, not now: the manager usually restores the owned windows with
    // their owner, and its notices for them may still be on their way. Only
    // a window still minimized once they are in is brought back.
    QMetaObject::invokeMethod(
        &window,
        [uncovered = QPointer<AnalysisWindow>(&window)] {
            if (!uncovered || uncovered->isMinimized())
                return;
            AnalyzerApp& app = uncovered->App();
            const std::vector<AnalysisWindow*> open = app.OpenWindows();
            auto above = std::find(open.begin(), open.end(), uncovered.data());
            if (above == open.end())
                return;
            bool restored = false;
            for (++above; above != open.end(); ++above) {
                if ((*above)->isMinimized()) {
                    (*above)->showNormal();
                    restored = true;
                }
            }
            if (restored) {
                AnalysisWindow* top = app.TopWindow();
                top->raise();
                top->activateWindow();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace varneth
