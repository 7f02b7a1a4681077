#pragma once

#include "shell/command_table.h"
#include "shell/kind_behaviour.h"
#include "shell/window_kind.h"

#include <array>

namespace varneth {

// The behaviour of each kind of window; a kind nobody registered gets the
// bare behaviour (empty paint, no handlers of its own).
class WindowKinds {
public:
    void SetBehaviour(int kind, BehaviourFactory factory);
    std::unique_ptr<KindBehaviour> MakeBehaviour(int kind) const;

private:
    std::array<BehaviourFactory, kWindowKindCount> factories_{};
};

// What a window module registers into: the behaviour of its kinds and the
// commands of the shared table that it serves.
struct WindowModuleRegistry {
    WindowKinds& kinds;
    CommandTable& commands;
};

// Sets up the window modules of a program into `registry`; the application
// passes the one that registers every module built in.
using WindowModuleRegistration = void (*)(WindowModuleRegistry& registry);

}  // namespace varneth
