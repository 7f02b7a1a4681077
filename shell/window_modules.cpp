#include "shell/window_modules.h"

#include <stdexcept>
#include <string>

namespace varneth {

void WindowKinds::Add(const KindSetup& setup, BehaviourFactory behaviour)
{
    if (!kinds_.emplace(setup.code, Declared{&setup, std::move(behaviour)}).second)
        throw std::logic_error("window kind " + std::to_string(setup.code) + " declared twice");
}

void WindowKinds::SetBehaviour(int kind, BehaviourFactory behaviour)
{
    Find(kind);
    kinds_[kind].behaviour = std::move(behaviour);
}

const WindowKinds::Declared& WindowKinds::Find(int kind) const
{
    const auto found = kinds_.find(kind);
    if (found == kinds_.end())
        throw std::logic_error("window kind " + std::to_string(kind) + " was never declared");
    return found->second;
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
    for (const auto& [kind, declared] : kinds_)
        setups.push_back(declared.setup);
    return setups;
}

int WindowKinds::KindOpenedBy(int buttonId) const
{
    for (const KindSetup* setup : Setups()) {
        if (setup->openedBy == buttonId && IsFirstLevel(setup->code))
            return setup->code;
    }
    return kNoKind;
}

int WindowKinds::KindOpenedOver(int kind) const
{
    if (kind == kNoKind)
        return kNoKind;
    for (const KindSetup* setup : Setups()) {
        if (setup->parentKind == kind)
            return setup->code;
    }
    return kNoKind;
}

int WindowKinds::ParentOf(int kind) const
{
    const auto found = kinds_.find(kind);
    return found == kinds_.end() ? kNoKind : found->second.setup->parentKind;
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
