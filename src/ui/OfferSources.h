#pragma once
#include <functional>

#include "engine/core/Delegate.h"
#include "framework/Singleton.h"

/// What the shared advert widgets read of the paid offers, which stand above the UI
/// layer: the advert counters and the monthly cards on offer. The offers fill the slots
/// when they register; an empty slot answers false and does nothing.
class OfferSources : public NuvoFramework::Singleton::Singleton<OfferSources> {
public:
    std::function<bool()> HasFreeAdPrivilege;
    std::function<bool()> HasFreeAdLeft;
    std::function<bool()> HasNorAdLeft;
    std::function<void()> UseFreeAdTime;
    std::function<void()> UseNorAdTimes;
    /// Whether the card at this index of the card list may be offered now.
    std::function<bool(int cardIndex)> IsCardOnOffer;
    /// Raised when the daily advert counters are refilled.
    engine::Delegate<void()> OnAdStateRefreshed;

    template <class... A>
    static bool Ask(const std::function<bool(A...)>& slot, A... args) {
        return slot && slot(args...);
    }
    static void Do(const std::function<void()>& slot) {
        if (slot) slot();
    }
};
