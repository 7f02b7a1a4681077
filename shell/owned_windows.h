#pragma once

namespace varneth {

class AnalysisWindow;

// Called when the window manager activates or restores `window`. Any open
// window above it that is still minimized comes back and the open window goes
// on top: a manager that minimized an owned window without its owner would
// otherwise leave the user facing the inert window below.
void BringBackMinimizedWindowsAbove(AnalysisWindow& window);

}  // namespace varneth
