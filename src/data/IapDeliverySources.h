#pragma once
#include <functional>
#include <type_traits>

#include "framework/Singleton.h"

/// What the purchase manager asks of the paid offers and the activities, which stand
/// above the player data, before it delivers a pending order. The features fill the
/// slots when they register; an empty slot answers "no card held" and "no activity".
/// The questions never change anything: the `Claim...` slots mark what was delivered.
/// Main thread only.
class IapDeliverySources : public NuvoFramework::Singleton::Singleton<IapDeliverySources> {
public:
    /// `MonthlyCardManager`: the card slot of this product kind already holds a card.
    std::function<bool(int productType)> IsCardHeld;
    /// A running combination activity sells the product as an activity-pass tier that is
    /// not bought yet; the claim marks that tier bought.
    std::function<bool(int productId)> HasActivityPassTier;
    std::function<void(int productId)> ClaimActivityPassTier;
    /// A running combination activity's gift-pack pool holds an IAP pack priced with the
    /// product that can still be bought; the claim counts its purchase.
    std::function<bool(int productId)> HasActivityGiftPack;
    std::function<void(int productId)> ClaimActivityGiftPack;

    template <class R, class... A>
    static R Ask(const std::function<R(A...)>& slot, A... args) {
        if (slot) return slot(args...);
        if constexpr (!std::is_void_v<R>) return R{};
    }
};
