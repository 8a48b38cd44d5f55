#pragma once
#include "engine/core/Component.h"

/// The developer panel. Only its place in the scene and its switch exist so far: the
/// debug stream config puts it on the "GM" object, and the community's developer button
/// turns the switch on. Main thread only; the engine reset turns it off.
class GUITest : public engine::Behaviour {
public:
    /// Whether the panel shows.
    static bool& IsGM();
};
