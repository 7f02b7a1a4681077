#pragma once

#include <functional>
#include <memory>

namespace varneth {

class AnalysisWindow;
class DeviceContext;

// What a kind of window does beyond the common construction: every window
// gets a fresh behaviour object of its kind, so fields that live as long as
// the window (a pending click, the numbers being edited) belong here.
// Every member has a default that does nothing, which is also the bare
// window of a kind whose module is not built in.
class KindBehaviour {
public:
    virtual ~KindBehaviour() = default;

    // Last step of construction, after WindowState, the buttons, the menu and
    // DrawsToTest are set: the kind's own initial selections.
    virtual void Construct(AnalysisWindow&) {}

    // The paint routine: draws the window on its persistent surface. Runs
    // deferred after an invalidation and whenever the window is shown or
    // uncovered; only the invalidated area of the surface takes the result.
    virtual void Paint(AnalysisWindow&, DeviceContext&) {}

    // Left button pressed at client (x, y). Kinds without a handler ignore it.
    virtual void LeftButtonDown(AnalysisWindow&, int /*x*/, int /*y*/) {}

    // Looked up before the shared command table: return true when the kind
    // serves `command` itself (the draw entry window's id 1000).
    virtual bool Command(AnalysisWindow&, int /*command*/) { return false; }

    // Internal commands 11115..11118 sent to the open window: redraw the
    // changed parts at once on `dc`, a device context for the window's
    // surface that the framework obtains and releases around the call. The
    // paint routine calls its own update directly with its own context.
    virtual void InternalCommand(AnalysisWindow&, int /*command*/, DeviceContext&) {}
};

using BehaviourFactory = std::function<std::unique_ptr<KindBehaviour>()>;

// A factory for behaviour type B, for WindowKinds::SetBehaviour.
template <class B>
BehaviourFactory MakeBehaviourFactory()
{
    return [] { return std::make_unique<B>(); };
}

}  // namespace varneth
