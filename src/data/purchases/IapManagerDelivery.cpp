/*
 * Decides which products can be delivered now, works out what a delivery grants, and redeems gift
 * codes by the same rules. The order of calls matters: `CanDeliver` comes first and the purchase
 * record last, because the record ends the first-purchase bonus and makes one-time products
 * undeliverable. Reward amounts come from `RewardsOf`, which keeps one split per product for the
 * current main stage.
 */
#include <algorithm>
#include <cstdint>
#include <limits>

#include "config/StageConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/activities/GiftPackByPool.h"
#include "data/activities/PassRewardByPool.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/offers/MonthlyCardManager.h"

namespace NuvoFramework::Persistent {

// Kinds sold once are judged by their purchase record, monthly cards by whether one is held, and
// activity goods by whether they are still on sale. The answer can change after an order is
// listed, so ask right before acting.
bool IapManager::CanDeliver(const IapProduct& product) const {
    using Kind = IapProduct::Kind;
    const int id = product.config->ID;
    switch (product.config->ProductType) {
        case Kind::AdFree:
        case Kind::Pass:
        case Kind::LifeTimeCard:
            return product.Record() == nullptr;
        // The fragments are chosen on the shop's screen, which an order does not carry.
        case Kind::ChooseAbleFrag:
            return false;
        case Kind::MonthlyCard:
        case Kind::SupremeMonthlyCard:
            return !MonthlyCardManager::Instance().IsCardHeldForProductType(product.config->ProductType);
        case Kind::ActivityPass:
            return ZarnetActivityManager::Instance().FindPassTierOnSale(id).pass != nullptr;
        case Kind::ActivityGiftPack:
            return ZarnetActivityManager::Instance().FindGiftPackOnSale(id) != nullptr;
        default:
            return true;
    }
}

bool IapManager::HasDeliverableOrder() const {
    return std::any_of(_ordersList.begin(), _ordersList.end(),
                       [this](const OrderPtr& order) { return CanDeliver(*order->product); });
}

// Looks the tier or pack up again and marks nothing when it is no longer on sale.
void IapManager::ClaimDelivery(const IapProduct& product) {
    ZarnetActivityManager& activities = ZarnetActivityManager::Instance();
    if (product.IsActivityPass())
        if (const auto tier = activities.FindPassTierOnSale(product.config->ID); tier.pass) tier.pass->PurchaseVip(tier.tier);
    if (product.IsActivityGiftPack())
        if (PoolGiftPack* pack = activities.FindGiftPackOnSale(product.config->ID)) pack->Purchase();
}

// The two bonuses never combine: with 60 diamonds and an activity multiplier of 3, a product never
// bought pays 180. An activity whose multiplier is zero or less is passed over.
IapManager::DiamondsBonus IapManager::DiamondsBonusOf(const IapProduct& product) const {
    ZarnetIapDiamondsActivity* activity = ZarnetActivityManager::Instance().IapDiamondsActivity();
    if (activity && activity->CanParticipateActivity(product.config->ID) && activity->times > 0)
        return {activity->times, true, false};
    if (!product.Record())
        return {CommonData::Current().FirstDiamondPurchaseTimes, false, true};
    return {};
}

// Pays only the diamonds of the reward, so other items in it are left out and the result is empty
// when it holds none.
IapManager::ItemCountDic IapManager::GrantDiamonds(const IapProduct& product, DiamondsBonus bonus) {
    const ItemCountDic reward = RewardsOf(product);
    const int* diamonds = reward.TryGet(ItemManager::DIAMONDS);
    const int count = (diamonds ? *diamonds : 0) * bonus.times;
    if (bonus.activity)
        if (ZarnetIapDiamondsActivity* activity = ZarnetActivityManager::Instance().IapDiamondsActivity())
            activity->SetParticipateActivity(product.config->ID);
    ItemCountDic grant;
    if (count > 0) grant.Add(ItemManager::DIAMONDS, count);
    return grant;
}

// For diamonds this is more than a query: it may claim the product in the activity, so call it
// once per delivery and before `CreatePurchaseRecord`.
IapManager::ItemCountDic IapManager::BuildGrant(const IapProduct& product) {
    if (!product.IsDiamond()) return RewardsOf(product);
    return GrantDiamonds(product, DiamondsBonusOf(product));
}

namespace {

// Adds in 64 bits and caps at the largest `int`, so a big `count` cannot wrap the total. Amounts
// of zero or less create no entry.
void AddTimes(IapManager::ItemCountDic& into, int id, std::int64_t amount) {
    if (amount <= 0) return;
    int& held = into[id];
    held = static_cast<int>(std::min<std::int64_t>(held + amount, std::numeric_limits<int>::max()));
}

}  // namespace

IapManager::RedemptionGrant IapManager::RedeemProducts(const ItemCountDic& products) {
    RedemptionGrant grant;
    for (const auto& [key, count] : products) {
        // Keys 1001 and -1001 both name product 1001. The smallest `int` cannot be negated without
        // overflow, so it counts as naming no product.
        const ProductPtr* found =
            key == std::numeric_limits<int>::min() ? nullptr : _productsDic.TryGet(key < 0 ? -key : key);
        if (!found || count < 1) continue;
        const IapProduct& product = **found;
        if (!CanDeliver(product)) {
            grant.owned = true;
            continue;
        }
        ClaimDelivery(product);
        // Taken before the purchases are recorded: the record ends the first-purchase bonus.
        const DiamondsBonus bonus = product.IsDiamond() ? DiamondsBonusOf(product) : DiamondsBonus{};
        for (int i = 0; i < count; ++i) ProcessRedemptionCodeForIap(product.config->StoreProductID());
        if (!product.IsDiamond()) {
            for (const auto& [id, n] : RewardsOf(product)) AddTimes(grant.rewards, id, std::int64_t{n} * count);
            continue;
        }
        const ItemCountDic reward = RewardsOf(product);
        const int* diamonds = reward.TryGet(ItemManager::DIAMONDS);
        const std::int64_t d = diamonds ? *diamonds : 0;
        const ItemCountDic first = GrantDiamonds(product, bonus);
        const int* firstUnit = first.TryGet(ItemManager::DIAMONDS);
        // Only the first unit carries the bonus: 60 diamonds at times 2 with a `count` of 3 give
        // 120 + 60 * 2 = 240.
        AddTimes(grant.rewards, ItemManager::DIAMONDS, (firstUnit ? *firstUnit : 0) + d * (count - 1));
    }
    return grant;
}

IapManager::ItemCountDic IapManager::RewardsOf(const IapProduct& product) {
    // Drop groups are drawn once per product and stage, so that what a screen shows is
    // what a delivery grants; the table's row is never written.
    const int stage = FuncGuideServices::GetCurrentStage();
    // A stage change drops the splits of all products, since amounts depend on the stage.
    if (stage != _rewardsStage) {
        _rewardsCache.clear();
        _rewardsStage = stage;
    }
    auto [entry, fresh] = _rewardsCache.try_emplace(product.config->ID);
    if (fresh) entry->second = SplitRewards(*product.config, stage);
    return entry->second;
}

// Splits the row's reward, then replaces the counts of items that scale with the stage: a factor
// of 2 and a stage amount of 50 make the count 100, whatever the split gave. Items absent from the
// split are not added, and without a row for the stage the split stands as it is.
IapManager::ItemCountDic IapManager::SplitRewards(const IapConfig& row, int stage) {
    ItemCountDic result;
    ItemManager::Instance().SplitAward(row.Reward, 1, result);
    StageConfig* const* stageRow = StageConfig::ConfigDic().TryGet(stage);
    if (!stageRow) return result;
    const auto& types = row.ItemTypesWithStage;
    const auto& times = row.ItemNumTimesWithStage;
    for (std::size_t i = 0; i < types.size() && i < times.size(); ++i) {
        int* count = result.TryGet(types[i]);
        const int* perStage = (*stageRow)->Reward.TryGet(types[i]);
        if (count && perStage) *count = times[i] * *perStage;
    }
    return result;
}

}  // namespace NuvoFramework::Persistent
