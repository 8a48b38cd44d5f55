/*
 * Counts down the day's advert allowances in one saved record and decides when each starts anew. A
 * check on every frame compares the clock with two stamps and refills the counter whose stamp has
 * passed, while buff messages from the bus move the privileged uses in between. Refills and
 * relevant buff messages raise `OnAdStateRefreshed`; spending a use changes the record but raises
 * nothing. `Install` hooks up the frame and the bus, and `Unlisten` undoes exactly that.
 */
#include "data/offers/AdFreeManager.h"

#include <algorithm>

#include "config/ComBuffTP.h"
#include "config/CommonBuffConfig.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/RemoteValue.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {

float Buff(ComBuffTP type) { return BuffManager::Instance().GetComBuff(static_cast<int>(type)); }

// The shared `CommonData` total stands in where the remote document has no such key.
int FreeAdTotal() { return RemoteValue::Int("TotalFreeAdTimes", CommonData::Current().TotalFreeAdTimes); }
int NorAdTotal() { return RemoteValue::Int("TotalWatchAdTimes", CommonData::Current().TotalWatchAdTimes); }

}  // namespace

void AdFreeManager::Install() {
    // A repeated install first drops the old hooks, so no handler is registered twice.
    Unlisten();
    updateKey_ = GameDriver::Instance()->UpdateEventHandler.Add([this] { OnUpdate(); });
    MsgManager& bus = MsgManager::Instance();
    bus.Register(BattleMsg::AddComBuff, addHandler_);
    bus.Register(BattleMsg::RemoveComBuff, removeHandler_);
    installed_ = true;
}

void AdFreeManager::Uninstall() {
    Unlisten();
    OnAdStateRefreshed.Clear();
}

void AdFreeManager::Unlisten() {
    if (!installed_) return;
    installed_ = false;
    // At shutdown the driver or the bus may be gone already, so each is asked for only while it
    // exists.
    if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey_);
    if (MsgManager::HasInstance()) {
        MsgManager::Instance().UnRegister(BattleMsg::AddComBuff, addHandler_);
        MsgManager::Instance().UnRegister(BattleMsg::RemoveComBuff, removeHandler_);
    }
}

AdFreeLocalData& AdFreeManager::Data() {
    // A new record has both stamps at 0, so the first frame refills both counters.
    if (!_localData) _localData = std::make_shared<AdFreeLocalData>();
    return *_localData;
}

void AdFreeManager::OnUpdate() {
    const AdFreeLocalData& data = Data();
    const std::int64_t now = TimeTools::GetTimeStamp();
    // The comparison is strict: at the stamp itself the old day still counts. The new stamp is the
    // coming midnight, so several days away bring one refill, not one per day.
    if (data.refreshFreeAdTimeStamp < now) RefreshFreeAd(FreeAdTotal(), TimeTools::NextDay0());
    if (data.refreshNorAdTimeStamp < now) RefreshgNorAd(NorAdTotal(), TimeTools::NextDay0());
}

void AdFreeManager::RefreshFreeAd(int leftTimes, std::int64_t refreshTimeStamp) {
    AdFreeLocalData& data = Data();
    data.leftFreeAdTimes = leftTimes;
    data.refreshFreeAdTimeStamp = refreshTimeStamp;
    // Privileged uses have no stamp of their own; they are renewed together with the free skips.
    data.leftFreeAdPrivilegeTimes = FreeAdPrivilegeComBuffCount();
    data.SaveFlag();
    OnAdStateRefreshed();
}

void AdFreeManager::RefreshgNorAd(int leftTimes, std::int64_t refreshTimeStamp) {
    AdFreeLocalData& data = Data();
    data.leftNorAdTimes = leftTimes;
    data.refreshNorAdTimeStamp = refreshTimeStamp;
    data.SaveFlag();
    OnAdStateRefreshed();
}

bool AdFreeManager::HasFreeAdLeft() { return Data().leftFreeAdTimes > 0; }

bool AdFreeManager::HasNorAdLeft() { return Data().leftNorAdTimes > 0; }

bool AdFreeManager::HasFreeAdPrivilegeComBuff() { return Buff(ComBuffTP::FREE_VIDEO_PRIVILEGE) > 0; }

int AdFreeManager::FreeAdPrivilegeComBuffCount() { return static_cast<int>(Buff(ComBuffTP::FREE_VIDEO_COUNT)); }

bool AdFreeManager::HasFreeAdPrivilege() {
    // Uses left in the record count only while a count buff is still held.
    return HasFreeAdPrivilegeComBuff() || (FreeAdPrivilegeComBuffCount() >= 1 && Data().leftFreeAdPrivilegeTimes > 0);
}

void AdFreeManager::UseFreeAdTime() {
    AdFreeLocalData& data = Data();
    if (data.leftFreeAdTimes > 0) {
        --data.leftFreeAdTimes;
        data.SaveFlag();
    }
    // The two counters fall independently: with 57 skips and 0 privileged uses left, a use gives
    // 56 and 0.
    if (data.leftFreeAdPrivilegeTimes > 0) {
        --data.leftFreeAdPrivilegeTimes;
        data.SaveFlag();
    }
}

void AdFreeManager::UseNorAdTimes() {
    AdFreeLocalData& data = Data();
    if (data.leftNorAdTimes <= 0) return;
    --data.leftNorAdTimes;
    data.SaveFlag();
}

void AdFreeManager::AddComBuff(MsgArgs* args) { OnBuffChanged(args, 1); }

void AdFreeManager::RemoveComBuff(MsgArgs* args) { OnBuffChanged(args, -1); }

void AdFreeManager::OnBuffChanged(MsgArgs* args, int sign) {
    const CommonBuffConfig* row = args ? CommonBuffConfig::GetConfigByID(args->Get<int>(0)) : nullptr;
    if (!row) return;
    if (row->BuffType == static_cast<int>(ComBuffTP::FREE_VIDEO_PRIVILEGE)) {
        // This privilege is read live from the buffs, so no counter needs changing.
        OnAdStateRefreshed();
        return;
    }
    if (row->BuffType != static_cast<int>(ComBuffTP::FREE_VIDEO_COUNT)) return;
    AdFreeLocalData& data = Data();
    const int value = static_cast<int>(row->BuffValue);
    // Added uses never pass the day's free skips; the next refill takes the full sum.
    data.leftFreeAdPrivilegeTimes = sign > 0 ? std::min(FreeAdTotal(), data.leftFreeAdPrivilegeTimes + value)
                                             : std::max(0, data.leftFreeAdPrivilegeTimes - value);
    data.SaveFlag();
    OnAdStateRefreshed();
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::AdFreeManager);
