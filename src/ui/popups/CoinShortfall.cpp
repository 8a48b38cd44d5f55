/*
 * Picks one of two pop-ups for a coin shortage from the diamond balance and the state of the coin
 * offer in the shop. If the first pop-up ends without a purchase, its callback can still lead on
 * to the other.
 */
#include "ui/popups/CoinShortfall.h"

#include <functional>

#include "config/IapForResourcesNotEnoughConfig.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/ResPath.h"
#include "data/shop/ShopDataManager.h"
#include "ui/core/UIManager.h"

namespace CoinShortfall {

void Open(const std::string& owner) {
    const ShopDataManager& shop = ShopDataManager::Instance();
    const std::int64_t diamonds = ItemManager::Instance().Item().Item(ItemManager::DIAMONDS);
    // The comparison is strict, so a balance equal to the skip cost is enough.
    if (diamonds < CommonData::Current().SkipAdsDiamondCost || !shop.IsCanVideoBuyResouce(CoinOfferID) ||
        shop.IsInCD(CoinOfferID)) {
        UIManager::Instance().ShowOrLog(ResPath::UI::UIBUYPOPUP_IAP, owner, {CoinOfferID});
        return;
    }
    // Captures the owner by copy, because the callback can run after Open has returned and its
    // reference is gone.
    std::function<void(bool)> result = [owner](bool bought) {
        if (bought) return;
        const IapForResourcesNotEnoughConfig* row = IapForResourcesNotEnoughConfig::GetConfigByID(CoinOfferID);
        if (row && !row->IapIDs.empty()) UIManager::Instance().ShowOrLog(ResPath::UI::UIBUYPOPUP_IAP, owner, {CoinOfferID});
    };
    UIManager::Instance().ShowOrLog(ResPath::UI::UIBUYPOPUP, owner, {CoinOfferID, result});
}

}  // namespace CoinShortfall
