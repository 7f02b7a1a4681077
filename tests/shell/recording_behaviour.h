#pragma once

#include "analyses/random_set.h"
#include "shell/analysis_window.h"
#include "shell/app_state.h"
#include "shell/drawing/device_context.h"
#include "shell/drawing/primitives.h"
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
    std::vector<int> ownCommands;        // commands the kind served itself
    int ownCommand = -1;                 // the one command the kind claims
    QRgb paintColour = Palette::Red;     // the colour of the pixels each paint sets
};

// A behaviour that records its calls and draws only what the test asks.
class RecordingBehaviour : public KindBehaviour {
public:
    explicit RecordingBehaviour(Recording& recording) : recording_(recording) {}

    void Paint(AnalysisWindow& window, DeviceContext& dc) override
    {
        ++recording_.paints;
        recording_.paintedSets.push_back(window.State().randomSet);
        // One pixel inside the chart area and one in the buttons' row below it.
        DrawLine(dc, kPaintedInside.x(), kPaintedInside.y(), kPaintedInside.x(), kPaintedInside.y() + 1,
                 PenStyle::Solid, 1, recording_.paintColour);
        DrawLine(dc, kPaintedBelow.x(), kPaintedBelow.y(), kPaintedBelow.x(), kPaintedBelow.y() + 1,
                 PenStyle::Solid, 1, recording_.paintColour);
    }
    void LeftButtonDown(AnalysisWindow&, int x, int y) override { recording_.clicks.emplace_back(x, y); }
    bool Command(AnalysisWindow&, int command) override
    {
        if (command != recording_.ownCommand)
            return false;
        recording_.ownCommands.push_back(command);
        return true;
    }
    void InternalCommand(AnalysisWindow&, int command, DeviceContext& dc) override
    {
        recording_.internalCommands.push_back(command);
        // Drawn at once: one pixel per command, so a test sees it without a paint.
        DrawLine(dc, kDrawnAtOnce.x(), kDrawnAtOnce.y(), kDrawnAtOnce.x(), kDrawnAtOnce.y() + 1, PenStyle::Solid, 1,
                 Palette::Blue);
    }

private:
    Recording& recording_;
};

inline BehaviourFactory Recorder(Recording& recording)
{
    return [&recording] { return std::make_unique<RecordingBehaviour>(recording); };
}

}  // namespace varneth::testing
