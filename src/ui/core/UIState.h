#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"

/// One entry of a widget's visual states: one designer-set event per state.
struct StateEvent {
    int DefualteState = 0;
    std::vector<std::function<void()>> List;

    /// Runs event `aState`; a state outside the list does nothing.
    void SetState(int aState) const;
    void SetDefualteState() const { SetState(DefualteState); }
};

/// Switches a widget between designer-set visual states.
class UIState : public engine::Behaviour {
public:
    std::vector<StateEvent> stateEventList;

    /// Sets the state of entry `aIndex`; an index outside the list throws std::out_of_range.
    void SetState(int aIndex, int aState) const { stateEventList.at(static_cast<std::size_t>(aIndex)).SetState(aState); }
};
