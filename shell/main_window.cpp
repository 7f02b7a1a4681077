#include "shell/main_window.h"

#include "analyses/random_set.h"
#include "shell/analysis_window.h"
#include "shell/app_state.h"
#include "shell/drawing/images.h"
#include "shell/drawing/primitives.h"

namespace varneth {

void MainWindowBehaviour::Construct(AnalysisWindow& window)
{
    // RecentDraws was built from the ring when the history was loaded.
    AppState& state = window.State();
    state.randomSet = MakeRandomSet();
    state.TestedNumber = 1;
    InitImageResources();
    titleBitmap_ = QImage(QString::fromLatin1(Images::TitleBitmap));
}

void MainWindowBehaviour::Paint(AnalysisWindow&, DeviceContext& dc)
{
    // Nothing else: the rest of the client area is the LightGray background.
    DrawBitmap(dc, kTitleX, kTitleY, titleBitmap_);
}

}  // namespace varneth
