#include "data/offers/AdFreeManager.h"

#include "config/ComBuffTP.h"
#include "data/BuffManager.h"
#include "data/CommonData.h"
#include "data/RemoteValue.h"
#include "framework/TimeTools.h"

namespace NuvoFramework::Persistent {

namespace {

float Buff(ComBuffTP type) { return BuffManager::Instance().GetComBuff(static_cast<int>(type)); }

int DailyTotal(const char* key, int CommonData::*local) {
    const auto& common = CommonData::Instance;
    return RemoteValue::Int(key, common ? (*common).*local : 0);
}

}  // namespace

void AdFreeManager::Install() { RefreshDaily(); }

AdFreeLocalData& AdFreeManager::Data() {
    if (!_localData) _localData = std::make_shared<AdFreeLocalData>();
    return *_localData;
}

void AdFreeManager::RefreshDaily() {
    AdFreeLocalData& data = Data();
    const std::int64_t today = TimeTools::NowDay0();
    if (data.refreshDay0 == today) return;
    data.refreshDay0 = today;
    data.leftFreeAdTimes = DailyTotal("TotalFreeAdTimes", &CommonData::TotalFreeAdTimes);
    data.leftNorAdTimes = DailyTotal("TotalWatchAdTimes", &CommonData::TotalWatchAdTimes);
    data.leftPrivilegeTimes = static_cast<int>(Buff(ComBuffTP::FREE_VIDEO_COUNT));
    data.SaveFlag();
    OnAdStateRefreshed();
}

bool AdFreeManager::HasFreeAdLeft() {
    RefreshDaily();
    return Data().leftFreeAdTimes > 0;
}

bool AdFreeManager::HasNorAdLeft() {
    RefreshDaily();
    return Data().leftNorAdTimes > 0;
}

bool AdFreeManager::HasFreeAdPrivilege() {
    RefreshDaily();
    if (Buff(ComBuffTP::FREE_VIDEO_PRIVILEGE) > 0) return true;
    return Buff(ComBuffTP::FREE_VIDEO_COUNT) >= 1 && Data().leftPrivilegeTimes > 0;
}

void AdFreeManager::UseFreeAdTime() {
    AdFreeLocalData& data = Data();
    if (data.leftFreeAdTimes > 0) --data.leftFreeAdTimes;
    if (data.leftPrivilegeTimes > 0) --data.leftPrivilegeTimes;
    data.SaveFlag();
}

void AdFreeManager::UseNorAdTimes() {
    AdFreeLocalData& data = Data();
    if (data.leftNorAdTimes <= 0) return;
    --data.leftNorAdTimes;
    data.SaveFlag();
}

}  // namespace NuvoFramework::Persistent
