// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kind_behaviour.h"

#include "shell/analysis_window.h"

namespace varneth {

void KindBehaviour::SelectionChanged(AnalysisWindow& window, SelectionChange)
{
    window.InvalidateChartArea();
}

}  // namespace varneth
