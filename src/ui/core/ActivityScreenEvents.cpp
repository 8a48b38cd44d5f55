#include "ui/core/ActivityScreenEvents.h"

#include "engine/core/Engine.h"

engine::Delegate<void()>& ActivityScreenEvents::CombinationActivityClosed() {
    // Never freed, as the language event is not: a screen freed at exit still lets go of it.
    static engine::Delegate<void()>* const event = [] {
        auto* made = new engine::Delegate<void()>();
        // Emptied by a reset: a screen freed late must not be called.
        engine::AddResetHook([made] { made->Clear(); });
        return made;
    }();
    return *event;
}
