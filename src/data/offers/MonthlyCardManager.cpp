/*
 * Keeps the record of held cards, one per card type, together with the buffs they give. Install
 * only hooks the end of data loading; the real set-up happens there, when legacy cards are moved,
 * the card of each slot is chosen, purchases are listened to and ended cards are dropped. A
 * purchase then adds a card and its buffs, and a last claim or a new day takes both away. Methods
 * taking an index mean a slot of the card list, those taking a card id mean a config row.
 */
#include "data/offers/MonthlyCardManager.h"

#include "config/ComBuffTP.h"
#include "config/MonthlyCardConfig.h"
#include "data/account/AccountManager.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/DataManager.h"
#include "data/account/FuncRecordManager.h"
#include "data/purchases/IapManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/RemoteValue.h"
#include "data/activities/ZarnetActivityManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {
// Card config ids by slot; the lifetime slot takes its bought form once the ad-free
// product has been purchased.
constexpr int MonthlyCard = 13, SupremeCard = 80, LifetimeCard = 90, LifetimeCardBought = 100, AdFreeCard = 10;
// Store products of the legacy monthly card and of the ad-free card.
constexpr int LegacyMonthlyProduct = 13, AdFreeProduct = 10;
// A claim that leaves less than half a day of the card ends it.
constexpr std::int64_t LastClaimMargin = TimeTools::DaySeconds / 2;

const MonthlyCardConfig* Row(int cardId) { return MonthlyCardConfig::GetConfigByID(cardId); }

// Needs a purchase record; an unknown or null product counts as not bought.
bool ProductBought(int iapId) {
    const IapManager::ProductPtr* product = IapManager::Instance().ProductsDic().TryGet(iapId);
    return product && *product && (*product)->Record();
}

// Registering and unregistering each build their own handler, so both must bind the same object
// and method for the second to match the first.
MsgManager::Handler PurchasedHandler() {
    return MsgManager::MsgDelegate::Bind(&MonthlyCardManager::Instance(), &MonthlyCardManager::OnPurchased);
}
}  // namespace

void MonthlyCardManager::Install() {
    // Removing first keeps a single subscription when Install runs twice.
    DataManager::Instance().DataInstallEnd.Remove(this, &MonthlyCardManager::DataInstallEnd);
    DataManager::Instance().DataInstallEnd.Add(this, &MonthlyCardManager::DataInstallEnd);
}

void MonthlyCardManager::Uninstall() {
    MonthlyCardIDList.clear();
    // Each manager is asked for only if it still exists, so tearing down does not reach for one
    // that is already gone.
    if (DataManager::HasInstance()) DataManager::Instance().DataInstallEnd.Remove(this, &MonthlyCardManager::DataInstallEnd);
    if (FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(this, &MonthlyCardManager::OnDayEnd);
    if (listening && MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::IAPPurchased, PurchasedHandler());
    // Cleared so that the next set-up registers the purchase handler again.
    listening = false;
}

void MonthlyCardManager::UpVersion() {
    // Set before the early return, so the legacy move in DataInstallEnd runs after any version
    // change, not just for the old versions tested next.
    isUpVersion = true;
    if (!_localData || !AccountManager::Instance().IsLastVersionAtMost(17)) return;
    const MonthlyCardData* held = HeldCard(0);
    const MonthlyCardConfig* row = held ? Row(held->ConfigID) : nullptr;
    if (!row) return;
    BuffManager& buffs = BuffManager::Instance();
    // Only missing buffs are added, so a card that already gave its buffs does not give them
    // twice.
    for (int buff : row->CombuffID)
        if (!buffs.HasComBuff(buff)) buffs.AddComBuff(buff, 0);
}

void MonthlyCardManager::MoveLegacyCards() {
    MonthlyCardLocalData& data = *_localData;
    // A card already held in slot 0 is left alone, so running this again does not overwrite its
    // dates.
    if (!HeldCard(0) && ProductBought(LegacyMonthlyProduct) && data.leftClaimTimes != 0) {
        // When today's claim is still open, it is one of those left and falls on the next claim
        // stamp itself. With 5 left, the end is that stamp plus 4 days, or plus 5 days if today's
        // was claimed.
        const int days = data.isClaimed ? data.leftClaimTimes : data.leftClaimTimes - 1;
        data.MonthlyCardDataDic[0] = {LegacyMonthlyProduct,
                                      data.nextClaimTimeStamp + std::int64_t{days} * TimeTools::DaySeconds,
                                      data.nextClaimTimeStamp};
        data.SaveFlag();
    }
    if (!ProductBought(AdFreeProduct)) return;
    if (HeldCard(3)) {
        // A card whose buffs were lost gives them again.
        if (BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::FREE_VIDEO_PRIVILEGE)) > 0) return;
        // The entry has to go before BuyEnd, which refuses a type that is still held.
        data.MonthlyCardDataDic.erase(3);
    }
    BuyEnd(AdFreeCard);
}

void MonthlyCardManager::DataInstallEnd() {
    // Legacy cards move before the day check below, so one whose time is already over is ended in
    // the same step.
    if (isUpVersion && _localData) MoveLegacyCards();
    const IapManager::ProductPtr adFree = IapManager::Instance().AdFree();
    // The position in this list is the slot that purchases and the index methods use, so the order
    // must match the slot map. It is filled before the purchase handler is registered, because
    // that handler indexes it.
    MonthlyCardIDList = {MonthlyCard, SupremeCard, adFree && adFree->Record() ? LifetimeCardBought : LifetimeCard,
                         AdFreeCard};
    // The flag allows one registration however often data loading ends; a second one would handle
    // each purchase twice.
    if (!listening) MsgManager::Instance().Register(BattleMsg::IAPPurchased, PurchasedHandler());
    listening = true;
    OnDayEnd();
    FuncRecordManager::Instance().NewDayAction.Remove(this, &MonthlyCardManager::OnDayEnd);
    FuncRecordManager::Instance().NewDayAction.Add(this, &MonthlyCardManager::OnDayEnd);
}

void MonthlyCardManager::OnPurchased(MsgArgs* args) {
    const IapManager::ProductPtr product = args ? args->Get<IapManager::ProductPtr>(0) : nullptr;
    if (!product || !product->config) return;
    // The ad-free purchase changes the lifetime slot from card 90 to 100 at once, as set-up would
    // on the next start.
    if (product->IsAdFree() && MonthlyCardIDList.size() > 2 && MonthlyCardIDList[2] == LifetimeCard)
        MonthlyCardIDList[2] = LifetimeCardBought;
    auto slot = IapTypeToCardTypeDic.find(product->config->ProductType);
    // Products that are no cards end here. The size test also covers a list that is still empty.
    if (slot == IapTypeToCardTypeDic.end() || static_cast<std::size_t>(slot->second) >= MonthlyCardIDList.size()) return;
    BuyEnd(MonthlyCardIDList[static_cast<std::size_t>(slot->second)]);
}

void MonthlyCardManager::BuyEnd(int cardId) {
    const MonthlyCardConfig* row = Row(cardId);
    if (!row || !_localData) return;
    // A held card is neither extended nor replaced, and its buffs are not added again.
    if (HeldCard(row->Type)) {
        Log::Warning("已经购买卡片：" + std::to_string(row->Type), LogColor::yellow);
        return;
    }
    const std::int64_t day0 = TimeTools::NowDay0();
    // A day count below 1 is stored as it stands, and an end of -1 means the card does not run
    // out. Otherwise the days run from today's midnight, so 30 days bought at noon end 30 days
    // after that midnight and the day of purchase counts as the first.
    const std::int64_t end = row->MaxClampDay < 1 ? row->MaxClampDay : day0 + std::int64_t{row->MaxClampDay} * TimeTools::DaySeconds;
    // The next claim is set to today's midnight, which has passed, so the first claim is due at
    // once.
    _localData->MonthlyCardDataDic[row->Type] = {row->ID, end, day0};
    for (int buff : row->CombuffID) BuffManager::Instance().AddComBuff(buff, 0);
    // The record and the buffs are complete before the broadcast, so listeners read the new state.
    _localData->SaveFlag();
    MsgArgs args(MsgArgs::Array{cardId});
    MsgManager::Instance().Broadcast(BattleMsg::MonthlyCardRefresh, &args);
}

// Only moves the card's dates and tells the shop's red dot to refresh; no reward is credited in
// here.
void MonthlyCardManager::ClaimDayAward(int cardId) {
    const MonthlyCardConfig* row = Row(cardId);
    if (!row || !_localData) return;
    auto held = _localData->MonthlyCardDataDic.find(row->Type);
    if (held == _localData->MonthlyCardDataDic.end()) return;
    MonthlyCardData& card = held->second;
    card.NextClaimTimeStamp = TimeTools::NextDay0();
    // For a 30-day card, the claim on day 29 leaves a full day and the card stays. The claim on
    // day 30 leaves 0, so card and buffs end right away. EndLifeCard erases the entry that `card`
    // refers to, so nothing after this line may use it.
    if (card.LifeEndTime >= 1 && card.LifeEndTime - card.NextClaimTimeStamp < LastClaimMargin) EndLifeCard(cardId);
    _localData->SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::ShopGoodsRedRefresh);
}

void MonthlyCardManager::OnDayEnd() {
    if (!_localData) return;
    const std::int64_t now = TimeTools::GetTimeStamp();
    // Walks the slot map, not the record, because EndLifeCard erases from the record during the
    // loop.
    for (const auto& [productType, type] : IapTypeToCardTypeDic) {
        const MonthlyCardData* card = HeldCard(type);
        if (card && card->LifeEndTime != -1 && now >= card->LifeEndTime) EndLifeCard(card->ConfigID);
    }
}

void MonthlyCardManager::EndLifeCard(int cardId) {
    const MonthlyCardConfig* row = Row(cardId);
    if (!row || !_localData) return;
    _localData->MonthlyCardDataDic.erase(row->Type);
    // Mirrors BuyEnd: the buffs a row gave are taken back when its card goes.
    for (int buff : row->CombuffID) BuffManager::Instance().RemoveComBuff(buff);
    _localData->SaveFlag();
}

// Tells whether a card is recorded, not whether its time is still running. The pointer leads into
// the record, so it must not be kept once the card may have been erased.
const MonthlyCardData* MonthlyCardManager::HeldCard(int type) const {
    if (!_localData) return nullptr;
    auto it = _localData->MonthlyCardDataDic.find(type);
    return it == _localData->MonthlyCardDataDic.end() ? nullptr : &it->second;
}

bool MonthlyCardManager::IsCardHeldForProductType(int productType) const {
    auto slot = IapTypeToCardTypeDic.find(productType);
    const MonthlyCardConfig* row = slot == IapTypeToCardTypeDic.end() ? nullptr : CardAt(slot->second);
    return row && HeldCard(row->Type);
}

bool MonthlyCardManager::IsCanBuy(int cardId) const {
    const MonthlyCardConfig* row = Row(cardId);
    if (!row) return false;
    const MonthlyCardData* card = HeldCard(row->Type);
    if (!card) return true;
    return card->LifeEndTime != -1 && card->LifeEndTime < TimeTools::GetTimeStamp();
}

bool MonthlyCardManager::IsMainRed() const {
    if (!_localData) return false;
    const std::int64_t now = TimeTools::GetTimeStamp();
    // A claim is due once its stamp has passed and the end is still ahead. Claiming moves the
    // stamp to the next midnight, which turns the dot off until then.
    for (const auto& [type, card] : _localData->MonthlyCardDataDic)
        if (card.NextClaimTimeStamp < now && now < card.LifeEndTime) return true;
    return false;
}

const MonthlyCardConfig* MonthlyCardManager::CardAt(int index) const {
    // The list is empty before set-up and after Uninstall, so callers must expect null for any
    // index.
    if (index < 0 || static_cast<std::size_t>(index) >= MonthlyCardIDList.size()) return nullptr;
    return Row(MonthlyCardIDList[static_cast<std::size_t>(index)]);
}

bool MonthlyCardManager::IsFuncOpenCard(int index) const {
    const MonthlyCardConfig* card = CardAt(index);
    return card && OpenFuncManager::Instance().IsFuncOpen(card->FuncID);
}

bool MonthlyCardManager::IsSeverConfigHide(int index) const {
    const MonthlyCardConfig* card = CardAt(index);
    // Only types 1 and 2 can be hidden. The remote value decides, with the local setting as
    // fallback and false when there is no local data.
    if (!card || (card->Type != 1 && card->Type != 2)) return false;
    const auto& common = CommonData::Instance;
    return RemoteValue::Bool("IsHideNewMonthlyCardFunc", common && common->IsHideNewMonthlyCardFunc);
}

bool MonthlyCardManager::IsShowPopMonthlyCard() {
    // Set only when the answer was yes, so the popup shows once while a no can be asked again
    // later.
    if (isShowed) return false;
    // The supreme and lifetime slots, between the monthly and the ad-free card.
    for (std::size_t slot = 1; slot + 1 < MonthlyCardIDList.size(); ++slot) {
        // The loop bound adds 1 to the slot because subtracting 1 from the size of an empty list
        // would wrap around. Four ids give slots 1 and 2.
        const MonthlyCardConfig* row = CardAt(static_cast<int>(slot));
        if (!row || HeldCard(row->Type)) continue;
        const int index = static_cast<int>(slot);
        if (!IsFuncOpenCard(index) || IsSeverConfigHide(index)) continue;
        // Without a running discount for the card there is nothing to pop up.
        if (!ZarnetActivityManager::Instance().GetDiscountActivity(row->ID)) continue;
        isShowed = true;
        return true;
    }
    return false;
}

void MonthlyCardManager::GetMonthlyCardActiveIAP(int cardId, int& orIAPid, int& disIAPid) const {
    if (ZarnetIapDiscountActivity* discount = ZarnetActivityManager::Instance().GetDiscountActivity(cardId)) {
        orIAPid = discount->IapPackId();
        disIAPid = discount->DiscountPackId();
        return;
    }
    const MonthlyCardConfig* row = Row(cardId);
    // Without a discount both ids are the same, so a caller can tell by comparing them; an unknown
    // card gives 0 for both.
    orIAPid = disIAPid = row ? row->IapID : 0;
}

std::int64_t MonthlyCardManager::GetMonthlyCardActiveTimeEnd(int cardId) const {
    const ZarnetIapDiscountActivity* discount = ZarnetActivityManager::Instance().GetDiscountActivity(cardId);
    // An end of 0 means that no discount is running for this card.
    return discount ? discount->endTime : 0;
}

DotID MonthlyCardManager::GetDotId(int cardId) const {
    const MonthlyCardConfig* row = Row(cardId);
    // Types 0 to 2 have their own dot; any other type, and the -1 of an unknown card, gets the
    // ad-free one.
    switch (row ? row->Type : -1) {
        case 0: return DotID::MonthlyCard;
        case 1: return DotID::EliteMonthlyCard;
        case 2: return DotID::LifeTimeCard;
        default: return DotID::AdFreeCard;
    }
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::MonthlyCardManager);
