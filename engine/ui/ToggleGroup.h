#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Toggle;

/// Keeps at most one of its toggles on. Toggles join and leave through `Toggle::SetGroup`.
class ToggleGroup : public Behaviour {
public:
    /// Whether a tap may switch off the toggle that is on.
    bool allowSwitchOff = false;

    /// Turns every member but `on` off, each telling its own listeners.
    void NotifyToggleOn(Toggle* on);
    bool AnyTogglesOn() const;
    /// Members still alive, in joining order.
    std::vector<Toggle*> toggles() const;

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
