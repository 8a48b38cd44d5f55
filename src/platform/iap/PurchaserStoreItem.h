#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "platform/iap/ProductType.h"

namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP {

/// One catalogue entry; bought items are remembered in the stored setting
/// "ShopItem_" + `BuyID`.
class PurchaserStoreItem {
public:
    engine::Ref<engine::Sprite> Icon;
    std::string Name;
    /// Ids beginning with "buy" are local products, never asked of the store.
    std::string BuyID;
    std::string Price;
    std::string Description;
    std::string AlternativePrice;
    std::string AlternativeBuyID;
    /// "id-count" pairs joined by "|".
    std::string RewardsStringFormat;
    ProductType productType{};
    std::map<std::int16_t, std::uint16_t> Rewards;
    engine::Delegate<void(const std::string&, bool)> AddStoreItemEventHandler;

    /// The model's copy: texts and ids carried, rewards parsed, the store kind left unset
    /// until the store describes the product.
    std::shared_ptr<PurchaserStoreItem> Copy() const;
    /// Malformed pairs are logged and skipped.
    static std::map<std::int16_t, std::uint16_t> ParseRewards(const std::string& text);

    bool IsBought() const;
    void SetIsBought(bool bought) const;
    void Dispose();
};

}  // namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP
