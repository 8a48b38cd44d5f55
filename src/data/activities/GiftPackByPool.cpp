/*
 * Answers what a gift pack costs, gives and allows, and counts its takings. Each `PoolGiftPack`
 * stores only its id, counts and time stamp and looks its config row up at each question, so
 * limits follow the current table. `GiftPackByPool` holds the packs of one set and matches them to
 * the config in `Init`. `Purchase` checks `CanPurchase` itself, then counts and flags the
 * manager's save record.
 */
#include "data/activities/GiftPackByPool.h"

#include <algorithm>

#include "config/GiftPackByPoolConfig.h"
#include "config/GiftPackPoolConfig.h"
#include "data/purchases/IapManager.h"
#include "data/activities/GiftPackByPoolManager.h"
#include "data/activities/PoolEntrySync.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

// ---- PoolGiftPack

const GiftPackPoolConfig* PoolGiftPack::Config() const { return Formula::GetConfig(GiftPackPoolConfig::ConfigDic(), id); }

PoolGiftPackType PoolGiftPack::Type() const {
    const GiftPackPoolConfig* row = Config();
    return row ? static_cast<PoolGiftPackType>(row->PackType) : PoolGiftPackType::Free;
}

std::string PoolGiftPack::Name() const {
    const GiftPackPoolConfig* row = Config();
    return row ? Formula::GetLanguage(row->Name) : std::string{};
}

const std::vector<std::string>& PoolGiftPack::DescList() const {
    if (!_descBuilt) {
        // Set before the lookup, so a pack without a row keeps an empty list and does not search
        // again.
        _descBuilt = true;
        if (const GiftPackPoolConfig* row = Config())
            for (int text : row->Desc) _DescList.push_back(Formula::GetLanguage(text));
    }
    return _DescList;
}

std::shared_ptr<IapProduct> PoolGiftPack::Product() const {
    const GiftPackPoolConfig* row = Config();
    if (!row || Type() != PoolGiftPackType::IAP) return nullptr;
    // For an in-app pack `PackPrice` is the key of the product, not an amount.
    const auto* product = IapManager::Instance().ProductsDic().TryGet(row->PackPrice);
    return product ? *product : nullptr;
}

NuvoFramework::OrderedMap<int, int> PoolGiftPack::PackReward() const {
    const GiftPackPoolConfig* row = Config();
    if (!row) return {};
    if (Type() != PoolGiftPackType::IAP) return row->PackReward;
    auto product = Product();
    return product ? product->RewardsDic() : NuvoFramework::OrderedMap<int, int>{};
}

bool PoolGiftPack::IsReachTotalLimit() const {
    const GiftPackPoolConfig* row = Config();
    // A limit below 1 means no limit. With a limit of 5 the fifth taking reaches it.
    return row && row->PurchaseCount >= 1 && purchaseCount >= row->PurchaseCount;
}

bool PoolGiftPack::IsReachDailyLimit() const {
    const GiftPackPoolConfig* row = Config();
    return row && row->DailyPurchaseCount >= 1 && dailyPurchaseCount >= row->DailyPurchaseCount;
}

bool PoolGiftPack::IsInCd() const {
    const GiftPackPoolConfig* row = Config();
    // The timer is in minutes and is widened before the multiplication, so a large value cannot
    // overflow an int. A timer of 30 rests for 1800 seconds and is over at exactly the 1800th.
    return row && row->PurchaseTimer >= 1 &&
           TimeTools::GetTimeStamp() < lastPurchaseTimeStamp + static_cast<std::int64_t>(row->PurchaseTimer) * 60;
}

bool PoolGiftPack::CanPurchase() const { return Config() && !IsReachTotalLimit() && !IsReachDailyLimit() && !IsInCd(); }

void PoolGiftPack::Purchase() {
    if (!CanPurchase()) return;
    ++purchaseCount;
    ++dailyPurchaseCount;
    // Stamped for every pack, with or without a cool-down.
    lastPurchaseTimeStamp = TimeTools::GetTimeStamp();
    if (auto* data = GiftPackByPoolManager::Instance().LocalData()) data->SaveFlag();
}

// ---- GiftPackByPool

const GiftPackByPoolConfig* GiftPackByPool::Config() const { return Formula::GetConfig(GiftPackByPoolConfig::ConfigDic(), id); }

void GiftPackByPool::Init() {
    const GiftPackByPoolConfig* config = Config();
    // Without a config row the id list is empty, so none of the packs counts as listed.
    const std::vector<int> ids = config ? config->PoolIds() : std::vector<int>{};
    SyncPoolEntries(poolGiftPackList, ids, [](int packId) { return PoolGiftPack(packId); });
}

PoolGiftPack* GiftPackByPool::GetPoolGiftPack(int packId) {
    auto it = std::find_if(poolGiftPackList.begin(), poolGiftPackList.end(),
                           [&](const PoolGiftPack& pack) { return pack.id == packId; });
    return it == poolGiftPackList.end() ? nullptr : &*it;
}

void GiftPackByPool::UpdateDaily() {
    for (auto& pack : poolGiftPackList) pack.UpdateDaily();
}

bool GiftPackByPool::HasRewardUnClaim() const {
    return std::any_of(poolGiftPackList.begin(), poolGiftPackList.end(), [](const PoolGiftPack& pack) {
        const PoolGiftPackType type = pack.Type();
        // `Type` reads as `Free` when the row is missing; `CanPurchase` is what keeps such a pack
        // from raising the dot.
        return (type == PoolGiftPackType::Free || type == PoolGiftPackType::Ad) && pack.CanPurchase();
    });
}

}  // namespace NuvoFramework::Persistent
