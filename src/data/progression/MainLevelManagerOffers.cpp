// The wandering trader's goods, wood and fragment offers: each runs for a while, then
// rests for its refresh time, as long as today's purchases stay below the maximum.
#include <cstdint>

#include "config/ItemConfig.h"
#include "config/PoolTaskType.h"
#include "config/StatiscTP.h"
#include "data/account/BuffManager.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

/// What the three offers share, by member.
struct MainLevelManager::Offer {
    // Set from `OpenFuncManager` at start-up and again by the unlock handler; `UpdateOffer` does
    // nothing while it is false.
    bool MainLevelManager::*isOpen;
    int MainLevelLocalData::*todayNum;
    // This and `refreshTime` are looked up in `CommonData::Current()` at each use, so no tuning
    // value is copied into the descriptor.
    int CommonData::*maxNum;
    // Written twice per offer: by `start` as the planned end plus the rest, then by `EndOffer` as
    // the real end plus the rest.
    std::int64_t MainLevelLocalData::*nextTime;
    std::int64_t MainLevelLocalData::*endTime;
    int CommonData::*refreshTime;
    // Opens the offer: saves its new times and broadcasts its show message. The goods version may
    // decline and only move `nextTime`.
    void (MainLevelManager::*start)();
    int endMsg;
};

const MainLevelManager::Offer& MainLevelManager::Goods() {
    // Holds member pointers and a message id but no progress, so one constant built on the first
    // call is enough; the state stays in the record and the manager.
    static const Offer offer{&MainLevelManager::isOpenSellGoodsFunc,  &MainLevelLocalData::TodayBuyGoodsNum,
                             &CommonData::MaxBuySellGoodsNum,         &MainLevelLocalData::NextSellGoodsTime,
                             &MainLevelLocalData::SellGoodsEndTime,   &CommonData::SellGoodsRefreshTime,
                             &MainLevelManager::StartSellGoods,       BattleMsg::EndSellGoods};
    return offer;
}

const MainLevelManager::Offer& MainLevelManager::Woods() {
    static const Offer offer{&MainLevelManager::isOpenSellWoodsFunc,  &MainLevelLocalData::TodayBuyWoodsNum,
                             &CommonData::MaxBuySellWoodsNum,         &MainLevelLocalData::NextSellWoodsTime,
                             &MainLevelLocalData::SellWoodsEndTime,   &CommonData::SellWoodsRefreshTime,
                             &MainLevelManager::StartSellWoods,       BattleMsg::EndSellWoods};
    return offer;
}

const MainLevelManager::Offer& MainLevelManager::Frag() {
    static const Offer offer{&MainLevelManager::isOpenSellFragFunc,   &MainLevelLocalData::TodayBuyFragNum,
                             &CommonData::MaxBuySellFragNum,          &MainLevelLocalData::NextSellFragTime,
                             &MainLevelLocalData::SellFragEndTime,    &CommonData::SellFragRefreshTime,
                             &MainLevelManager::StartSellFrag,        BattleMsg::EndSellFrag};
    return offer;
}

void MainLevelManager::DataInstallEnd() {
    OpenFuncManager& funcs = OpenFuncManager::Instance();
    // Either the buff is added now or the unlock message is awaited, so one start-up never does
    // both.
    if (funcs.IsFuncOpen(addSpeedUnlockFuncID)) BuffManager::Instance().AddComBuff(addSpeedComBuffID, 0);
    else Listen(addSpeedHandler, true);

    isOpenSellGoodsFunc = funcs.IsFuncOpen(sellGoodsOpenFuncID);
    isOpenSellWoodsFunc = funcs.IsFuncOpen(sellWoodsOpenFuncID);
    isOpenSellFragFunc = funcs.IsFuncOpen(sellFragOpenFuncID);
    if (isOpenSellFragFunc) {
        // A record that never had a fragment offer gets one here instead of on the first tick.
        // `StartSellFrag` sets the time, so later start-ups skip this.
        if (Data().NextSellFragTime < 0) StartSellFrag();
        if (Data().SellPlayerID == -1) RefreshBuySellFrag();
    }
    // The first tick runs on the next frame.
    curTimeDown = 1;
    FuncRecordManager& records = FuncRecordManager::Instance();
    // Covers a day that changed while the game was not running; `NewDayAction` below covers one
    // that changes during play. `OnRefreshNewDay` marks the key, so a second start-up on the same
    // day keeps the counters.
    if (records.IsOneOpenFunc(buyShopOther)) OnRefreshNewDay();
    // Guards against a second subscription, which would add the frame time to `curTimeDown` twice
    // per frame.
    if (!running) {
        newDayKey = records.NewDayAction.Add([this] { OnRefreshNewDay(); });
        updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { OnUpdate(); });
        running = true;
    }
    // Added whether or not the feature is already open; each handler ignores other features'
    // messages and removes itself at its own.
    Listen(sellGoodsHandler, true);
    Listen(sellWoodsHandler, true);
    Listen(sellFragHandler, true);
    // Takes this method off the event that called it, so it runs once per subscription.
    if (installEndSubscribed) {
        DataManager::Instance().DataInstallEnd.Remove(installEndKey);
        installEndSubscribed = false;
    }
}

// Reached from start-up and from `NewDayAction`. With the counters at 0, `UpdateOffer` handles
// offers again that had stopped at the maximum, so an overdue one starts on the next tick.
void MainLevelManager::OnRefreshNewDay() {
    FuncRecordManager::Instance().SaveOneOpenFunc(buyShopOther, -2);
    MainLevelLocalData& data = Data();
    data.TodayBuyFragNum = 0;
    data.TodayBuyGoodsNum = 0;
    data.TodayBuyWoodsNum = 0;
    data.SaveFlag();
}

namespace {
/// The feature id an `UnlockFunc` message carries; 0 without one.
int UnlockedId(MsgArgs* msg) {
    // The pointer form of `any_cast` gives null for another type instead of throwing. A missing or
    // non-int argument thus becomes 0, which equals none of the default feature ids.
    const std::any* first = msg ? msg->Get(0) : nullptr;
    const int* id = first ? std::any_cast<int>(first) : nullptr;
    return id ? *id : 0;
}
}  // namespace

void MainLevelManager::OnSellGoodsOpenFunc(MsgArgs* msg) {
    // The unlock message is shared by all features, so each handler first compares the id it
    // carries with its own.
    if (UnlockedId(msg) != sellGoodsOpenFuncID) return;
    // The next tick starts the offer.
    isOpenSellGoodsFunc = OpenFuncManager::Instance().IsFuncOpen(sellGoodsOpenFuncID);
    Listen(sellGoodsHandler, false);
}

void MainLevelManager::OnSellWoodsOpenFunc(MsgArgs* msg) {
    if (UnlockedId(msg) != sellWoodsOpenFuncID) return;
    isOpenSellWoodsFunc = OpenFuncManager::Instance().IsFuncOpen(sellWoodsOpenFuncID);
    // Starts at once, without waiting for the tick or looking at `NextSellWoodsTime`.
    StartSellWoods();
    Listen(sellWoodsHandler, false);
}

void MainLevelManager::OnSellFragOpenFunc(MsgArgs* msg) {
    if (UnlockedId(msg) != sellFragOpenFuncID) return;
    isOpenSellFragFunc = OpenFuncManager::Instance().IsFuncOpen(sellFragOpenFuncID);
    // The role is chosen before the offer starts, so whoever hears `SellFragShow` already finds
    // `SellPlayerID` set.
    RefreshBuySellFrag();
    StartSellFrag();
    Listen(sellFragHandler, false);
}

void MainLevelManager::OnOpenFunUnlockAddSpeed(MsgArgs* msg) {
    // Unlike the offer handlers, this one keeps listening if the message arrives while the feature
    // is not yet reported open.
    if (UnlockedId(msg) != addSpeedUnlockFuncID || !OpenFuncManager::Instance().IsFuncOpen(addSpeedUnlockFuncID))
        return;
    BuffManager::Instance().AddComBuff(addSpeedComBuffID, 0);
    Listen(addSpeedHandler, false);
}

void MainLevelManager::OnUpdate() {
    curTimeDown += engine::Time::deltaTime();
    if (curTimeDown < 1.0f) return;
    // Set to 0 rather than reduced by 1, so any excess is dropped: with frames of 0.3 seconds a
    // tick comes every 1.2. Deadlines are compared with the clock, so a late tick shifts an offer
    // slightly but loses none.
    curTimeDown = 0;
    UpdateOffer(Goods());
    UpdateOffer(Woods());
    UpdateOffer(Frag());
}

// Runs one offer's cycle. With 300 seconds of sale and 300 of rest, an offer started at 1000 gets
// end 1300 and next 1600. The tick at 1301 ends it and sets next to 1601, and the tick at 1602
// starts another, as both comparisons are strict.
void MainLevelManager::UpdateOffer(const Offer& offer) {
    MainLevelLocalData& data = Data();
    // At the daily maximum the whole cycle stops, ending included: a running offer keeps its end
    // time until the counters are reset.
    if (!(this->*offer.isOpen) || data.*offer.todayNum >= CommonData::Current().*offer.maxNum) return;
    const std::int64_t now = TimeTools::GetTimeStamp();
    // Start comes before end. If both times have passed, say at 1700 in the example above, the new
    // offer overwrites the old end time, and no end message is sent for the old one.
    if (data.*offer.nextTime < now) (this->*offer.start)();
    if (data.*offer.endTime > 0 && data.*offer.endTime < now) EndOffer(offer);
}

void MainLevelManager::EndOffer(const Offer& offer) {
    MainLevelLocalData& data = Data();
    data.*offer.endTime = 0;
    // Counts the rest from now and replaces the time planned at the start, so an offer ended early
    // also brings the next one forward: ended at 1050 with a rest of 300, the next is due after
    // 1350, not 1600.
    data.*offer.nextTime = TimeTools::GetTimeStamp() + CommonData::Current().*offer.refreshTime;
    data.SaveFlag();
    // Sent after the record is updated, so a listener that asks `IsCanSellGoods` or its siblings
    // already gets false.
    MsgManager::Instance().Broadcast(offer.endMsg);
}

void MainLevelManager::EndSellGoods() { EndOffer(Goods()); }
void MainLevelManager::EndSellWoods() { EndOffer(Woods()); }
void MainLevelManager::EndSellFrag() { EndOffer(Frag()); }

void MainLevelManager::StartSellGoods() {
    const CommonData& tuning = CommonData::Current();
    MainLevelLocalData& data = Data();
    const std::int64_t now = TimeTools::GetTimeStamp();
    if (!curStageConfig || curStageConfig->DropID.empty()) {
        // Nothing to draw from: no offer this round, and no log every second either.
        Log::Error("策划策划！！关卡货郎没有DropID，不出货郎:" + std::to_string(curStageConfig ? curStageConfig->ID : CurStage()),
                   LogColor::red);
        // `UpdateOffer` returns here only after the refresh time. `SellGoodsEndTime` keeps its
        // value and no `SellGoodsShow` is sent.
        data.NextSellGoodsTime = now + tuning.SellGoodsRefreshTime;
        data.SaveFlag();
        return;
    }
    // The goods are filled in before the broadcast, so listeners find them in the record. The
    // offer opens even if the draw was empty, then with the goods of the previous one.
    FillSellGoods(*curStageConfig);
    data.SellGoodsEndTime = now + tuning.SellGoodsTime;
    data.NextSellGoodsTime = data.SellGoodsEndTime + tuning.SellGoodsRefreshTime;
    data.SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::SellGoodsShow);
}

// Needs a non-empty `DropID`, which `StartSellGoods` checks: an empty list would make the index
// invalid and the remainder a division by zero.
void MainLevelManager::FillSellGoods(const StageConfig& stage) {
    tempDic.clear();
    const auto& drops = stage.DropID;
    // The position is kept when the stage changes, so it can lie beyond a shorter list: position 2
    // on a stage with two drops restarts at 0.
    if (refreshSellGoodsDownIdx < 0 || static_cast<std::size_t>(refreshSellGoodsDownIdx) >= drops.size())
        refreshSellGoodsDownIdx = 0;
    ItemManager::Instance().DropItemSplit(drops[static_cast<std::size_t>(refreshSellGoodsDownIdx)], 1, tempDic);
    // Moves on even when the draw gives nothing, so the next offer tries another drop.
    refreshSellGoodsDownIdx = (refreshSellGoodsDownIdx + 1) % static_cast<int>(drops.size());
    if (tempDic.empty()) {
        Log::Error("策划策划！！关卡货郎掉落没有东西，检查奖励解锁以及数量和随机配置" + std::to_string(stage.ID), LogColor::red);
    } else {
        auto& goods = Data().SellGoodsDic;
        goods.clear();
        for (const auto& [id, count] : tempDic) {
            // A stage reward the trader sells comes in a bigger pack; roles never do.
            const int* reward = stage.Reward.TryGet(id);
            const ItemConfig* item = reward ? ItemConfig::GetConfigByID(id) : nullptr;
            // The pack size comes from the stage reward, not from the draw: a drawn 7 of an item
            // the stage rewards with 120 becomes 480 at a factor of 4. Items outside the reward,
            // of type 1 or without a row keep the drawn count.
            goods[id] = item && item->Type != 1 ? *reward * CommonData::Current().SellGoodsRewardTimes : count;
        }
    }
    tempDic.clear();
}

// Draws no items: only the two times are written, so this start cannot fail for lack of a drop.
void MainLevelManager::StartSellWoods() {
    const CommonData& tuning = CommonData::Current();
    MainLevelLocalData& data = Data();
    data.SellWoodsEndTime = TimeTools::GetTimeStamp() + tuning.SellWoodsTime;
    data.NextSellWoodsTime = data.SellWoodsEndTime + tuning.SellWoodsRefreshTime;
    data.SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::SellWoodsShow);
}

void MainLevelManager::StartSellFrag() {
    const CommonData& tuning = CommonData::Current();
    MainLevelLocalData& data = Data();
    tempDic.clear();
    // Before the first clear there is no passed stage: the first stage's drop serves.
    const StageConfig* stage = GetLastPassStage();
    if (!stage) stage = curStageConfig;
    if (stage && stage->BuyFrag > 0) ItemManager::Instance().DropItemSplit(stage->BuyFrag, 1, tempDic);
    // An empty draw is logged, but the offer still runs with the item and count already in the
    // record.
    if (tempDic.empty()) {
        Log::Error("策划策划！！关卡空投普通掉落没有东西，检查奖励解锁以及数量和随机配置", LogColor::red);
    } else {
        // The record has room for one item, so only the first entry of the draw is used.
        const auto& [id, count] = *tempDic.begin();
        data.SellFragNorItemID = id;
        data.SellFragNorItemNum = count;
    }
    tempDic.clear();
    data.SellFragEndTime = TimeTools::GetTimeStamp() + tuning.SellFragTime;
    data.NextSellFragTime = data.SellFragEndTime + tuning.SellFragRefreshTime;
    data.SaveFlag();
    MsgManager::Instance().Broadcast(BattleMsg::SellFragShow);
}

bool MainLevelManager::IsCanSellGoods() const {
    const MainLevelLocalData* data = LocalData();
    return data && isOpenSellGoodsFunc && data->TodayBuyGoodsNum < CommonData::Current().MaxBuySellGoodsNum &&
           data->SellGoodsEndTime > 0;
}

bool MainLevelManager::IsCanSellWoods() const {
    const MainLevelLocalData* data = LocalData();
    return data && isOpenSellWoodsFunc && data->TodayBuyWoodsNum < CommonData::Current().MaxBuySellWoodsNum &&
           data->SellWoodsEndTime > 0;
}

bool MainLevelManager::IsCanSellFrag() const {
    const MainLevelLocalData* data = LocalData();
    return data && isOpenSellFragFunc && data->TodayBuyFragNum < CommonData::Current().MaxBuySellFragNum &&
           data->SellFragEndTime > 0;
}

// Only counts the purchase: it neither reads `SellGoodsDic` nor ends the offer, which is left to
// `EndSellGoods`. Goods also advance a pool task; wood and fragments do not.
void MainLevelManager::BuySellGoods() {
    ++Data().TodayBuyGoodsNum;
    LogicStatiscManager::Instance().Trigger(StatiscTP::BuySellGoods, -1, -1, -1, 1);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::BuySellGoods, {1});
    Data().SaveFlag();
}

void MainLevelManager::BuySellWoods() {
    ++Data().TodayBuyWoodsNum;
    LogicStatiscManager::Instance().Trigger(StatiscTP::BuySellWoods, -1, -1, -1, 1);
    Data().SaveFlag();
}

void MainLevelManager::BuySellFrag() {
    ++Data().TodayBuyFragNum;
    LogicStatiscManager::Instance().Trigger(StatiscTP::BuySellFrags, -1, -1, -1, 1);
    Data().SaveFlag();
}

void MainLevelManager::BuySellFragNorAdd() {
    ++Data().SellFragSumCount;
    Data().SaveFlag();
}

// The claim count and the role change together, so claims made for one role never count for the
// next. If the lookup gives -1, the next start-up with the feature open asks again.
void MainLevelManager::RefreshBuySellFrag() {
    Data().SellFragSumCount = 0;
    Data().SellPlayerID = CharacterManager::Instance().FirstLockAndNoFragRoleID();
    Data().SaveFlag();
}

}  // namespace NuvoFramework::Persistent
