/*
 * Works out what one shop entry shows and allows: its count, its prices and whether it can be
 * bought. Shard slots take these from the stored draw and the role's quality, other slots from the
 * shop's current progress row. Nothing is cached here; each call goes back to `ShopNewManager`, so
 * a changed row or record shows at the next read.
 */
#include "data/shop/ShopNewProduct.h"

#include <cmath>

#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "config/ShopNewConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/items/ItemConfigData.h"
#include "data/shop/ShopNewManager.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {
// The member pointer selects which map of the record to search, so one function serves purchases
// and draws. `find` is used because `operator[]` would create a record by merely reading. The
// pointer leads into the live map and must not be kept once the record may have been replaced.
template <class Record>
Record* Stored(std::map<int, Record> ShopNewLocalData::*records, int id) {
    ShopNewLocalData* data = ShopNewManager::Instance().LocalData();
    if (!data) return nullptr;
    auto& map = data->*records;
    auto it = map.find(id);
    return it == map.end() ? nullptr : &it->second;
}
}  // namespace

ShopPurchaseRecord* ShopNewProduct::purchaseRecord() const {
    return Stored(&ShopNewLocalData::recordsPurchase, config->ID);
}

ShopRefreshRecord* ShopNewProduct::refreshRecord() const {
    return Stored(&ShopNewLocalData::recordsRefresh, config->ID);
}

bool ShopNewProduct::IsHeroSharp() const { return config->Type == -1; }

// Slot IDs start at 1 and the row's lists at 0.
int ShopNewProduct::IndexInDropGroupConfig() const { return config->ID - 1; }

int ShopNewProduct::RewardCount() const {
    if (IsHeroSharp()) return typeNum;
    return ShopNewManager::Instance()
        .CurDropEntry(&ShopNewDropGroupConfig::DropGroupsNumber, IndexInDropGroupConfig())
        .value_or(0);
}

// A shard is priced per piece: item, then the role in its `Arg1`, then the price of that role's
// quality. Three pieces at 15 make 45. If a link is missing the result is 0.
int ShopNewProduct::GemPricePre() const {
    if (!IsHeroSharp())
        return ShopNewManager::Instance()
            .CurDropEntry(&ShopNewDropGroupConfig::GemValuePre, IndexInDropGroupConfig())
            .value_or(0);
    const ItemConfig* item = ItemConfig::GetConfigByID(typeId);
    const PlayerCharacterConfig* role = item ? CharacterManager::Instance().GetRoleConfig(item->Arg1, -1) : nullptr;
    const PlayerQualityConfig* quality = role ? PlayerQualityConfig::GetConfigByID(role->Quality) : nullptr;
    return quality ? typeNum * quality->GemPrice : 0;
}

int ShopNewProduct::GemPrice() const {
    if (!IsHeroSharp())
        return ShopNewManager::Instance()
            .CurDropEntry(&ShopNewDropGroupConfig::GemValue, IndexInDropGroupConfig())
            .value_or(0);
    const int full = GemPricePre();
    const ShopRefreshRecord* record = refreshRecord();
    // Only the flag stored with the draw grants the discount, so the price stays put until the
    // next draw.
    if (!record || record->discountFlag != 1) return full;
    const ItemConfig* item = ItemConfig::GetConfigByID(typeId);
    const std::optional<float> off = ShopNewManager::Instance().ColourEntry(
        CommonData::Current().DiscountValueListByQuality, item ? item->Color : 0, "DiscountValueListByQuality");
    // Single precision, as the shown price has always been worked out.
    return off ? static_cast<int>(std::ceil((1.0f - *off) * static_cast<float>(full))) : full;
}

std::string ShopNewProduct::ProductName() const { return Formula::FormatLanguage(ItemConfigData(typeId).Name); }

bool ShopNewProduct::IsReachLimit() const {
    // -1 means unlimited. Shards have no limit here.
    if (IsHeroSharp() || config->PurchaseCount == -1) return false;
    const ShopPurchaseRecord* record = purchaseRecord();
    return record && record->purchasedCount >= config->PurchaseCount;
}

bool ShopNewProduct::IsInPurchaseCd() const {
    if (IsHeroSharp()) return false;
    const ShopPurchaseRecord* record = purchaseRecord();
    // The end itself no longer counts as cooldown, and a stored 0 or -1 lies in the past at once.
    return record && TimeTools::GetTimeStamp() < record->cdEndTimeStamp;
}

bool ShopNewProduct::IsCanPurchaseRecommend() const {
    const ShopPurchaseRecord* record = purchaseRecord();
    // A refresh sets the count back to 0 and leaves the record, so 0 has to count as not bought.
    return !record || record->purchasedCount == 0;
}

}  // namespace NuvoFramework::Persistent
