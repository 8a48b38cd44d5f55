/*
 * Keeps one shared delegate, created on first use, for all callers.
 */
#include "ui/ActivityScreenEvents.h"

engine::Delegate<void()>& ActivityScreenEvents::CombinationActivityClosed() {
    static engine::Delegate<void()> event;
    return event;
}
