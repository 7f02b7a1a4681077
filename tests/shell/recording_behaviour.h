// SPDX-FileCopyrightText: 2026 The Varneth Lottery Analyzer developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "analyses/random_set.h"
#include "drawing/device_context.h"
#include "drawing/primitives.h"
#include "shell/analysis_window.h"
#include "shell/app_state.h"
#include "shell/kind_behaviour.h"

#include <QPoint>

#include <vector>

namespace varneth::testing {

inline const QPoint kPaintedInside{20, 20};
inline const QPoint kPaintedBelow{20, 420};
inline const QPoint kDrawnAtOnce{10, 10};

// What a window's behaviour was asked to do, in order.
struct Recording {
    int paints = 0;
    std::vector<int> internalCommands;
    std::vector<QPoint> clicks;
    std::vector<RandomSet> paintedSets;  // the random set each paint saw
    QRgb paintColour = Palette::Red;     // the colour of the pixels each paint sets
};

// A behaviour that records its calls and draws only what the test asks.
class RecordingBehaviour : public KindBehaviour {
public:
    // `module`, when given, is the kind's own behaviour, asked only how a
    // changed selection is shown.
    explicit RecordingBehaviour(Recording& recording, std::unique_ptr<KindBehaviour> module = nullptr)
        : recording_(recording), module_(std::move(module))
    {
    }

    void Paint(AnalysisWindow& window, DeviceContext& dc) override
    {
        ++recording_.paints;
        recording_.paintedSets.push_back(window.State().randomSet);
        // One pixel inside the chart area and one in the buttons' row below it.
        DrawLine(dc,
                 kPaintedInside.x(),
                 kPaintedInside.y(),
                 kPaintedInside.x(),
                 kPaintedInside.y() + 1,
                 PenStyle::Solid,
                 1,
                 recording_.paintColour);
        DrawLine(dc,
                 kPaintedBelow.x(),
                 kPaintedBelow.y(),
                 kPaintedBelow.x(),
                 kPaintedBelow.y() + 1,
                 PenStyle::Solid,
                 1,
                 recording_.paintColour);
    }
    void LeftButtonDown(AnalysisWindow&, int x, int y) override { recording_.clicks.emplace_back(x, y); }
    void SelectionChanged(AnalysisWindow& window, SelectionChange change) override
    {
        if (module_)
            module_->SelectionChanged(window, change);
        else
            KindBehaviour::SelectionChanged(window, change);
    }
    void InternalCommand(AnalysisWindow&, int command, DeviceContext& dc) override
    {
        recording_.internalCommands.push_back(command);
        // Drawn at once: one pixel per command, so a test sees it without a paint.
        DrawLine(dc,
                 kDrawnAtOnce.x(),
                 kDrawnAtOnce.y(),
                 kDrawnAtOnce.x(),
                 kDrawnAtOnce.y() + 1,
                 PenStyle::Solid,
                 1,
                 Palette::Blue);
    }

private:
    Recording& recording_;
    std::unique_ptr<KindBehaviour> module_;
};

inline BehaviourFactory Recorder(Recording& recording, BehaviourFactory module = {})
{
    return
        [&recording, module] { return std::make_unique<RecordingBehaviour>(recording, module ? module() : nullptr); };
}

}  // namespace varneth::testing
