/*
 * Turns members off through Toggle::SetIsOn, whose group notification runs only when switching on,
 * so the calls do not loop back here. Members are held as references that may outlive their
 * toggles; toggles() skips the dead ones.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // A listener may move toggles between groups, so walk a copy.
    for (Toggle* t : toggles())
        if (t != on) t->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto members = toggles();
    return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t) out.push_back(t.get());
    return out;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r.get() == t; }))
        toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Dead references are dropped along with `t`, which keeps the list from growing with them.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == t; });
}

}  // namespace engine
