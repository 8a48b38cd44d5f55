#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "data/BaseFuncManager.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

/// The account's record. Times named `...Time` in ms are the game clock in
/// milliseconds; every other time is the game clock in seconds.
struct AccountLocalData : LocalDataRecord<AccountLocalData> {
    using Self = AccountLocalData;
    /// 0 until the registry's first run sets it.
    std::int64_t CreateAccountTime = 0;
    /// ms: the latest write of any record, as it stood when this one was written.
    std::int64_t localSaveTime = 0;
    /// ms: where stamina regeneration counts from.
    std::int64_t lastPhysRecoverTime = 0;
    /// The resource version of the previous start.
    std::string lastVersion;
    /// Above 1: the rating prompt is done.
    int ScoreNum = 1;
    std::int64_t nextFreeDiamondTimeStamp = 0;
    std::int64_t nextFreeDiamondTimeStamp2 = 0;
    std::int64_t logonPackUnlockTime = 0;
    int leftChooseAbleFragPurchaseTimes = 0;
    std::int64_t refreshChooseAbleFragPurchaseTimeStamp = 0;
    /// Midnight of the last day the day clock saw.
    std::int64_t lastDay0TimeStamp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(CreateAccountTime), HD_JSON_FIELD(localSaveTime), HD_JSON_FIELD(lastPhysRecoverTime),
                   HD_JSON_FIELD(lastVersion), HD_JSON_FIELD(ScoreNum), HD_JSON_FIELD(nextFreeDiamondTimeStamp),
                   HD_JSON_FIELD(nextFreeDiamondTimeStamp2), HD_JSON_FIELD(logonPackUnlockTime),
                   HD_JSON_FIELD(leftChooseAbleFragPurchaseTimes),
                   HD_JSON_FIELD(refreshChooseAbleFragPurchaseTimeStamp), HD_JSON_FIELD(lastDay0TimeStamp))
};

/// The account: login and binding, reset, stamina regeneration, the day clock, the two
/// free-diamond claims, the daily allowance of the choosable-fragment pack, the rating
/// prompt and the version the game was last started with.
class AccountManager : public BaseFuncManager<AccountManager, AccountLocalData> {
public:
    static constexpr int logonPackFuncID = 138;
    /// The stored setting holding the bound store account.
    static constexpr const char* CurrentThirdAccountIdKey = "CurrentThirdAccountId";
    /// The box that asks before an account without a save replaces the local one.
    static constexpr int SwitchToEmptyUserTitle = 911700;
    static constexpr int SwitchToEmptyUserText = 911701;
    /// Attribution tokens of a new account; a build may set its own before start-up.
    static inline std::string NewAccountToken = "zna101";
    static inline std::string NewAccountTokenIOS = "zna102";

    bool IsLoginSuccess = false;
    std::string UserServerId;
    /// The server time of the last login, in seconds.
    std::int64_t LoginTimeStamp = 0;
    bool isNotifyFreeDiamondState = false;
    bool isNotifyFreeDiamondState2 = false;

    engine::Delegate<void()> OnPurchaseChooseAbleFragTimesRefreshed;
    engine::Delegate<void()> OnNewDay;
    engine::Delegate<void()> OnFreeDiamondStateChanged;
    engine::Delegate<void()> OnFreeDiamondStateChanged2;

    // The prompt and the restart stand above the records, so start-up sets them.
    /// Shows the login prompt after a failed login.
    static inline std::function<void()> ShowLoginTips;
    /// Restarts the game after an account switch, a reset or a cloud save taken late.
    static inline std::function<void()> RestartGame;

    /// ms: when the previous run of the game last saved.
    std::int64_t LineTime() const { return lineTime; }

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override;
    /// Runs after every other manager's upgrade; stores the new version.
    void UpVersion() override;
    /// Whether the stored last version is a whole number no greater than `last`; false
    /// without a record or for a version that is not a whole number.
    bool IsLastVersionAtMost(int last) const;

    /// Asks the platform for a visitor login; a success sets the game clock to the
    /// server's time unless the developer stream says otherwise.
    void Login();
    /// `callBack`: 1 switched to another user (the game restarts), 2 the same user,
    /// 3 failed without a text or declined, 4 failed with one. Switching to a user without
    /// a cloud save deletes the local save, so it first asks the player with the message box.
    void BindAccount(const std::string& accountType, std::function<void(int)> callBack);
    /// Deletes the cloud save, then everything local, and restarts.
    void ResetAccount();
    /// Removes the directory with everything below it; nothing when it is missing.
    static void DeleteDir(const std::string& path);

    std::int64_t GetCreateAccountDurBySec() const;
    std::int64_t GetCreateAccountDurByHour() const { return GetCreateAccountDurBySec() / 3600; }

    /// The stamina cap with the account buffs.
    int MaxPhysical() const;
    /// Regenerates stamina for the whole periods since the reference time.
    void OnRefreshPhys_RecoverTime();

    bool CanClaimFreeDiamond() const;
    bool CanClaimFreeDiamond2() const;
    void ClaimFreeDiamond();
    void ClaimFreeDiamond2();

    bool CanPurchaseChooseAbleFrag() const;
    void UsePurchaseChooseAbleFragTimes();
    void SetPurchaseChooseAbleFragTimes(int times, std::int64_t refreshTimeStamp);

    /// The one-time store rating prompt.
    void ShowScore();
    void GuideEndScore() {}
    void ScoreEnd() {}

    /// The per-frame timers.
    void OnUpdate();

private:
    void VersionStep();
    void OnLogin(bool isOk, const std::string& reply);
    void OnBind(bool isOk, const std::string& reply, const std::function<void(int)>& callBack);
    void SwitchToOtherUser(const std::string& cloudData);
    void OnResetDeleted(bool isOk);
    void Claim(std::int64_t AccountLocalData::*stamp, bool& notified, engine::Delegate<void()>& changed);
    void NotifyWhenReady(std::int64_t stamp, bool& notified, engine::Delegate<void()>& changed);
    void OnUnlockFunc(MsgArgs* msg);
    void RefreshSaveTime();
    void UpdateDayClock();
    AccountLocalData& Data();

    std::int64_t lineTime = 0;
    bool atPhysCap = false;
    bool periodReported = false;
    bool listeningUnlock = false;
    engine::HandlerKey updateKey{};
    engine::HandlerKey saveKey{};
    bool subscribed = false;
    MsgManager::Handler unlockHandler = MsgManager::MsgDelegate::Bind(this, &AccountManager::OnUnlockFunc);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::AccountLocalData;
using NuvoFramework::Persistent::AccountManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::AccountManager);
