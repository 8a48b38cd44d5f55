#include "ui/core/ActivityScreenEvents.h"

#include "engine/core/Engine.h"

engine::Delegate<void()>& ActivityScreenEvents::CombinationActivityClosed() {
    static engine::Delegate<void()> event;
    // Emptied by a reset, as the language event is: a screen freed late must not be called.
    static const bool emptiedOnReset = (engine::AddResetHook([] { event.Clear(); }), true);
    (void)emptiedOnReset;
    return event;
}
