#include "ui/core/ActivityScreenEvents.h"

engine::Delegate<void()>& ActivityScreenEvents::CombinationActivityClosed() {
    static engine::Delegate<void()> event;
    return event;
}
