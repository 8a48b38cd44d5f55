#pragma once
#include "engine/core/Delegate.h"

/// What the activity screens announce to the other screens.
struct ActivityScreenEvents {
    /// A combination activity's container closed: the home page rebuilds its activity buttons.
    static engine::Delegate<void()>& CombinationActivityClosed();
};
