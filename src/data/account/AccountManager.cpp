/*
 * Runs the account's time-based state: stamina recovery, the daily purchase count, the free
 * diamond notices and the day change. Install subscribes to the save event and the frame update,
 * OnUpdate then makes the checks each frame, and Uninstall takes the subscriptions back. Changes
 * go into the record, and SaveFlag marks those that must be saved. Stamina and save times use the
 * millisecond clock and the other stamps use GetTimeStamp, so the two must not be mixed.
 */
#include "data/account/AccountManager.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "config/ComBuffTP.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/community/CommunityManager.h"
#include "data/account/OpenFuncManager.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/ProjectStreamConfig.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"
#include "platform/StatisticSources.h"

namespace NuvoFramework::Persistent {

namespace {
const std::string& BuildVersion() { return ProjectStreamConfig::projectStreamData().UpdateResouseVersion; }
}  // namespace

AccountLocalData& AccountManager::Data() {
    if (!_localData) _localData = std::make_shared<AccountLocalData>();
    return *_localData;
}

void AccountManager::Install() {
    // Taken before the save handler is added, because that handler overwrites the loaded save
    // time.
    lineTime = Data().localSaveTime;
    // A second Install first drops the old subscriptions; otherwise their keys would be lost and
    // the update would run twice a frame.
    if (subscribed) Uninstall();
    saveKey = LocalDataHandle::onSaveData().Add([this] { RefreshSaveTime(); });
    updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { OnUpdate(); });
    subscribed = true;
    // The unlock message matters only while the feature is closed, as its handler records the
    // moment of opening.
    if (!OpenFuncManager::Instance().IsFuncOpen(logonPackFuncID)) {
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, unlockHandler);
        listeningUnlock = true;
    }
    // The attribution events read the account's age.
    StatisticSources::Instance().CreateAccountDurBySec = [] {
        // Asks for the instance first, so a late attribution event does not create a manager.
        return HasInstance() ? Instance().GetCreateAccountDurBySec() : std::int64_t{0};
    };
    atPhysCap = false;
    // Grants at once the stamina recovered since the stored stamp, without waiting for the first
    // frame.
    OnRefreshPhys_RecoverTime();
    if (Data().lastVersion.empty()) VersionStep();
}

void AccountManager::Uninstall() {
    // Cleared so that the notices can fire again after the next Install.
    isNotifyFreeDiamondState = false;
    isNotifyFreeDiamondState2 = false;
    if (subscribed) {
        LocalDataHandle::onSaveData().Remove(saveKey);
        // The driver may already be gone at shutdown, and Instance is not called then.
        if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
        subscribed = false;
    }
    if (listeningUnlock) {
        MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
        listeningUnlock = false;
    }
}

void AccountManager::FirstIniteData() {
    Data().lastPhysRecoverTime = TimeTools::GetTimeMillisStamp();
    SdkStatisticManager::Instance().Attribution(NewAccountTokenIOS, NewAccountToken);
}

// The whole text must be one integer that fits an int: with a limit of 15, "12" passes, while
// "1.2", "16" and an empty text do not.
bool AccountManager::IsLastVersionAtMost(int last) const {
    if (!_localData) return false;
    const std::string& version = _localData->lastVersion;
    int value = 0;
    const char* end = version.data() + version.size();
    const auto [at, error] = std::from_chars(version.data(), end, value);
    return !version.empty() && error == std::errc{} && at == end && value <= last;
}

void AccountManager::UpVersion() {
    // Logged before the step, which overwrites the old version.
    Log::Debug("本版升级:旧版本->" + Data().lastVersion + "新版本->" + BuildVersion(), LogColor::green);
    VersionStep();
}

void AccountManager::VersionStep() {
    if (BuildVersion() == Data().lastVersion) return;
    Data().ScoreNum = CommunityManager::Instance().CommunityLevel();
    Data().lastVersion = BuildVersion();
    Data().SaveFlag();
}

// A write of its own record would otherwise mark it changed again, for ever.
void AccountManager::RefreshSaveTime() { Data().localSaveTime = TimeTools::GetTimeMillisStamp(); }

void AccountManager::OnUnlockFunc(MsgArgs* msg) {
    const std::any* first = msg ? msg->Get(0) : nullptr;
    // The pointer form of any_cast gives null for another type instead of throwing, so a message
    // with a missing or different argument is ignored.
    const int* id = first ? std::any_cast<int>(first) : nullptr;
    if (!id || *id != logonPackFuncID) return;
    Data().logonPackUnlockTime = TimeTools::GetTimeStamp();
    Data().SaveFlag();
    // One unlock is enough; a later message must not move the stored time.
    MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
    listeningUnlock = false;
}

std::int64_t AccountManager::GetCreateAccountDurBySec() const {
    const AccountLocalData* data = LocalData();
    // A creation time below 1 counts as not set and gives an age of 0.
    if (!data || data->CreateAccountTime < 1) return 0;
    return TimeTools::GetTimeStamp() - data->CreateAccountTime;
}

int AccountManager::MaxPhysical() const {
    const float buff = BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::PHYSICAL_MAX_UP));
    // In the default rounding mode nearbyint takes halves to the even number, so a buff of 2.5
    // adds 2 and one of 3.5 adds 4.
    return CommonData::Instance->MaxPhys_AutoRecover + static_cast<int>(std::nearbyint(buff));
}

// Adds stamina for each full period since the stored stamp. With a timer of 300, 1 point per
// period and 750 seconds passed, two periods add 2 points and move the stamp by 600 seconds, and
// the other 150 count toward the next point.
void AccountManager::OnRefreshPhys_RecoverTime() {
    AccountLocalData& data = Data();
    const std::int64_t now = TimeTools::GetTimeMillisStamp();
    const std::int64_t cap = MaxPhysical();
    const std::int64_t current = ItemManager::Instance().Physical();
    if (current >= cap) {
        // Only the moment stamina falls below the cap matters, so this runs each frame
        // without rewriting the record.
        data.lastPhysRecoverTime = now;
        atPhysCap = true;
        return;
    }
    if (atPhysCap) {
        atPhysCap = false;
        // First pass below the cap: the stamp was kept only in memory until now, so the record is
        // marked for saving.
        data.SaveFlag();
    }
    const float periodMs = CommonData::Instance->Phys_AutoRecoverTimer * 1000.0f;
    // Below 1 ms the period would be cut to 0 and divide by zero. The negated test also catches
    // NaN.
    if (!(periodMs >= 1.0f)) {
        if (!periodReported)
            Log::Error("策划！！！CommonData配置Phys_AutoRecoverTimer必须大于0:" +
                           std::to_string(CommonData::Instance->Phys_AutoRecoverTimer),
                       LogColor::red);
        periodReported = true;
        return;
    }
    // Limited before the cast, because a float beyond the int range cannot be converted validly.
    const std::int64_t period = periodMs >= 2147483647.0f ? INT_MAX : static_cast<std::int32_t>(periodMs);
    const std::int64_t elapsed = now - data.lastPhysRecoverTime;
    // Also ends here when the clock was set back and the elapsed time is negative.
    if (elapsed < period) return;
    const std::int64_t ticks = elapsed / period;
    const std::int64_t gain = ticks * CommonData::Instance->Phys_AutoRecoverNum;
    if (gain < 1) return;
    // Stops at the cap: at 29 of 30, a gain of 2 adds 1.
    const std::int64_t added = current + gain > cap ? cap - current : gain;
    ItemManager::Instance().AddItem(ItemManager::PHYSICAL, added);
    // Moves by whole periods rather than to now, which would lose the started one.
    data.lastPhysRecoverTime += ticks * period;
    data.SaveFlag();
}

void AccountManager::OnUpdate() {
    OnRefreshPhys_RecoverTime();
    NotifyWhenReady(Data().nextFreeDiamondTimeStamp, isNotifyFreeDiamondState, OnFreeDiamondStateChanged);
    NotifyWhenReady(Data().nextFreeDiamondTimeStamp2, isNotifyFreeDiamondState2, OnFreeDiamondStateChanged2);
    // The new stamp is the next day's start, so the refill does not repeat on the following
    // frames.
    if (Data().refreshChooseAbleFragPurchaseTimeStamp < TimeTools::GetTimeStamp()) {
        SetPurchaseChooseAbleFragTimes(CommonData::Instance->TotalPurchaseChooseAbleFragTimes, TimeTools::NextDay0());
        OnPurchaseChooseAbleFragTimesRefreshed.Invoke();
    }
    UpdateDayClock();
}

void AccountManager::UpdateDayClock() {
    const std::int64_t day0 = TimeTools::NowDay0();
    // A clock set back to an earlier day does not count as a new one.
    if (Data().lastDay0TimeStamp >= day0) return;
    Data().lastDay0TimeStamp = day0;
    // Written at once, so a restart on the same day does not count the day again.
    Data().SaveFlag();
    SDKHelper::Instance().SetUserProperty(R"({"total_active_day":1})", "add");
    OnNewDay.Invoke();
}

// Fires once per waiting time; the flag holds until Claim or Uninstall clears it. A stamp equal to
// now is not ready yet, the same rule as in the CanClaim methods.
void AccountManager::NotifyWhenReady(std::int64_t stamp, bool& notified, engine::Delegate<void()>& changed) {
    if (notified || stamp >= TimeTools::GetTimeStamp()) return;
    notified = true;
    changed.Invoke();
    MsgManager::Instance().Broadcast(BattleMsg::ShopGoodsRedRefresh);
}

bool AccountManager::CanClaimFreeDiamond() const {
    return LocalData() && LocalData()->nextFreeDiamondTimeStamp < TimeTools::GetTimeStamp();
}
bool AccountManager::CanClaimFreeDiamond2() const {
    return LocalData() && LocalData()->nextFreeDiamondTimeStamp2 < TimeTools::GetTimeStamp();
}
void AccountManager::ClaimFreeDiamond() {
    Claim(&AccountLocalData::nextFreeDiamondTimeStamp, isNotifyFreeDiamondState, OnFreeDiamondStateChanged);
}
void AccountManager::ClaimFreeDiamond2() {
    Claim(&AccountLocalData::nextFreeDiamondTimeStamp2, isNotifyFreeDiamondState2, OnFreeDiamondStateChanged2);
}

// The member pointer lets both offers share these steps. Clearing the flag lets the notice fire
// again once the new stamp has passed. Readiness is not tested here; the CanClaim methods answer
// that.
void AccountManager::Claim(std::int64_t AccountLocalData::*stamp, bool& notified, engine::Delegate<void()>& changed) {
    notified = false;
    Data().*stamp = TimeTools::NextDay0();
    Data().SaveFlag();
    changed.Invoke();
    MsgManager::Instance().Broadcast(BattleMsg::ShopGoodsRedRefresh);
}

bool AccountManager::CanPurchaseChooseAbleFrag() const {
    return LocalData() && LocalData()->leftChooseAbleFragPurchaseTimes > 0;
}

void AccountManager::UsePurchaseChooseAbleFragTimes() {
    // Keeps the count from going below zero.
    if (Data().leftChooseAbleFragPurchaseTimes <= 0) return;
    --Data().leftChooseAbleFragPurchaseTimes;
    Data().SaveFlag();
}

void AccountManager::SetPurchaseChooseAbleFragTimes(int times, std::int64_t refreshTimeStamp) {
    Data().leftChooseAbleFragPurchaseTimes = times;
    Data().refreshChooseAbleFragPurchaseTimeStamp = refreshTimeStamp;
    Data().SaveFlag();
}

// Asks for a rating when the community reaches level 2 or more while ScoreNum is still at most 1.
// With ScoreNum 1 and level 3 it stores 3 and asks, and the next call stops at the first test.
// VersionStep stores the current level, so a player already at level 2 or above is not asked after
// an update.
void AccountManager::ShowScore() {
    const int level = CommunityManager::Instance().CommunityLevel();
    if (Data().ScoreNum > 1 || level < 2) return;
    if (Data().ScoreNum >= level) return;
    Data().ScoreNum = level;
    Data().SaveFlag();
    SDKHelper::Instance().Rate();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::AccountManager);
