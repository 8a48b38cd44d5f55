#pragma once
#include <utility>

#include "engine/core/Delegate.h"
#include "platform/SdkCallBacks.h"

/// A hub's install: through its adapter when one registered, else true at once, so
/// that start-up never waits on a service that is not there.
inline void InstallThroughSlot(const engine::Delegate<void(SdkBoolCallBack)>& slot, SdkBoolCallBack callBack) {
    if (slot.HasSubscribers())
        slot(std::move(callBack));
    else if (callBack)
        callBack(true);
}
