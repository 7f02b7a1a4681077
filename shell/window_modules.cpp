#include "shell/window_modules.h"

namespace varneth {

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
