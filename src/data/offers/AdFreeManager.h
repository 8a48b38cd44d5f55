#pragma once
#include <cstdint>

#include "data/BaseFuncManager.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

/// The saved advert counters of the day. Stamps are game-clock seconds.
struct AdFreeLocalData : LocalDataRecord<AdFreeLocalData> {
    using Self = AdFreeLocalData;
    /// Privileged uses left today from the privilege-count buffs.
    int leftFreeAdPrivilegeTimes = 0;
    /// Free skips left today, used while the privilege applies.
    int leftFreeAdTimes = 0;
    /// After this stamp `leftFreeAdTimes` is refilled.
    std::int64_t refreshFreeAdTimeStamp = 0;
    /// Rewarded videos left today.
    int leftNorAdTimes = 0;
    /// After this stamp `leftNorAdTimes` is refilled.
    std::int64_t refreshNorAdTimeStamp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(leftFreeAdPrivilegeTimes), HD_JSON_FIELD(leftFreeAdTimes),
                   HD_JSON_FIELD(refreshFreeAdTimeStamp), HD_JSON_FIELD(leftNorAdTimes),
                   HD_JSON_FIELD(refreshNorAdTimeStamp))
};

/// The daily free skips and rewarded videos, and the ad-free privilege that account buffs
/// give: one of type `FREE_VIDEO_PRIVILEGE` all day, those of type `FREE_VIDEO_COUNT` a
/// number of privileged uses a day. Each counter is refilled on the first frame past its
/// stamp. Main thread only.
class AdFreeManager : public BaseFuncManager<AdFreeManager, AdFreeLocalData> {
public:
    /// The feature of the ad-free offer; the advert button offers its banner while it is open.
    static constexpr int FUNC_ID = 136;

    /// Starts the per-frame refill and follows the account buffs.
    void Install() override;
    /// Stops both and drops every listener of `OnAdStateRefreshed`.
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    bool HasFreeAdLeft();
    bool HasNorAdLeft();
    /// The account holds a type-7 buff.
    bool HasFreeAdPrivilegeComBuff();
    /// The type-6 buffs' sum, truncated.
    int FreeAdPrivilegeComBuffCount();
    bool HasFreeAdPrivilege();

    /// The daily refill, every frame.
    void OnUpdate();
    void RefreshFreeAd(int leftTimes, std::int64_t refreshTimeStamp);
    void RefreshgNorAd(int leftTimes, std::int64_t refreshTimeStamp);
    /// One privileged use: a free skip and a privileged use, each while any is left.
    void UseFreeAdTime();
    void UseNorAdTimes();
    /// Bus message 185/186, argument 0 the account buff's id.
    void AddComBuff(MsgArgs* args);
    void RemoveComBuff(MsgArgs* args);

    /// Raised whenever the advert state may have changed.
    engine::Delegate<void()> OnAdStateRefreshed;

private:
    AdFreeLocalData& Data();
    void Unlisten();
    /// A type-7 buff only raises the event; a type-6 buff adds (`sign` 1) or takes (-1) its uses.
    void OnBuffChanged(MsgArgs* args, int sign);
    MsgManager::Handler addHandler_ = MsgManager::MsgDelegate::Bind(this, &AdFreeManager::AddComBuff);
    MsgManager::Handler removeHandler_ = MsgManager::MsgDelegate::Bind(this, &AdFreeManager::RemoveComBuff);
    engine::HandlerKey updateKey_{};
    bool installed_ = false;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::AdFreeLocalData;
using NuvoFramework::Persistent::AdFreeManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::AdFreeManager);
