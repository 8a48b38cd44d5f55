#pragma once
#include <functional>

#include "framework/Singleton.h"

/// What a rewarded video needs of the layers above the platform services: the click
/// mask, the failure toast and the watched-advert counter. The UI layer fills them when
/// it registers; an empty slot does nothing.
class AdvertHooks : public NuvoFramework::Singleton::Singleton<AdvertHooks> {
public:
    std::function<void()> ShowClickMask;
    std::function<void()> CloseClickMask;
    std::function<void(int langId)> Toast;
    /// Counts a watched advert of the placement for the task counters.
    std::function<void(int placement)> CountLookAD;

    template <class... A>
    static void Call(const std::function<void(A...)>& slot, A... args) {
        if (slot) slot(args...);
    }
};
