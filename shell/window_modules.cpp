#include "shell/window_modules.h"

#include <stdexcept>
#include <string>

namespace varneth {

void WindowKinds::Add(const KindSetup& setup, BehaviourFactory behaviour)
{
    Declared& declared = kinds_.at(static_cast<std::size_t>(setup.code));
    if (declared.setup)
        throw std::logic_error("window kind " + std::to_string(setup.code) + " declared twice");
    declared = {&setup, std::move(behaviour)};
}

void WindowKinds::SetBehaviour(int kind, BehaviourFactory behaviour)
{
    Find(kind);
    kinds_[static_cast<std::size_t>(kind)].behaviour = std::move(behaviour);
}

const WindowKinds::Declared& WindowKinds::Find(int kind) const
{
    const Declared& declared = kinds_.at(static_cast<std::size_t>(kind));
    if (!declared.setup)
        throw std::logic_error("window kind " + std::to_string(kind) + " was never declared");
    return declared;
}

const KindSetup& WindowKinds::Setup(int kind) const
{
    return *Find(kind).setup;
}

const BehaviourFactory& WindowKinds::Factory(int kind) const
{
    return Find(kind).behaviour;
}

std::vector<const KindSetup*> WindowKinds::Setups() const
{
    std::vector<const KindSetup*> setups;
    for (const Declared& declared : kinds_) {
        if (declared.setup)
            setups.push_back(declared.setup);
    }
    return setups;
}

int WindowKinds::KindOpenedBy(int buttonId) const
{
    for (const KindSetup* setup : Setups()) {
        if (setup->openedBy == buttonId && IsFirstLevel(setup->code))
            return setup->code;
    }
    return kNoParent;
}

int WindowKinds::KindOpenedOver(int kind) const
{
    for (const KindSetup* setup : Setups()) {
        if (setup->parentKind == kind)
            return setup->code;
    }
    return kNoParent;
}

int WindowKinds::ParentOf(int kind) const
{
    if (kind < 0 || kind >= kWindowKindCount)
        return kNoParent;
    const KindSetup* setup = kinds_[static_cast<std::size_t>(kind)].setup;
    return setup ? setup->parentKind : kNoParent;
}

bool WindowKinds::IsFirstLevel(int kind) const
{
    return ParentOf(kind) == kMainWindow;
}

bool WindowKinds::IsSecondLevel(int kind) const
{
    return IsFirstLevel(ParentOf(kind));
}

}  // namespace varneth
