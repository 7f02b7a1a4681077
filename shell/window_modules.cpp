#include "shell/window_modules.h"

namespace varneth {

#define VARNETH_WINDOW_MODULE(function) void function(WindowModuleRegistry&);
#include "shell/window_modules.def"
#undef VARNETH_WINDOW_MODULE

void RegisterWindowModules([[maybe_unused]] WindowModuleRegistry& registry)
{
#define VARNETH_WINDOW_MODULE(function) function(registry);
#include "shell/window_modules.def"
#undef VARNETH_WINDOW_MODULE
}

void WindowKinds::SetBehaviour(int kind, BehaviourFactory factory)
{
    factories_.at(static_cast<std::size_t>(kind)) = std::move(factory);
}

std::unique_ptr<KindBehaviour> WindowKinds::MakeBehaviour(int kind) const
{
    const BehaviourFactory& factory = factories_.at(static_cast<std::size_t>(kind));
    return factory ? factory() : std::make_unique<KindBehaviour>();
}

}  // namespace varneth
