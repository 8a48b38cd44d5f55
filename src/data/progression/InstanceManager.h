#pragma once
#include <array>
#include <functional>

#include "data/IFuncDataManager.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"
#include "framework/OrderedMap.h"
#include "framework/Singleton.h"

/// The hub of the four side modes for the main menu: whether its instance button shows
/// and carries a red dot, one notice when a side mode may have become available, and per
/// mode a red-dot test and an entry action. It keeps no record and no rules of its own:
/// every answer comes from the mode's data manager. Driven by the data registry after the
/// record managers; main thread only.
class InstanceManager : public NuvoFramework::Singleton::Singleton<InstanceManager>, public IFuncDataManager {
public:
    using RedTest = std::function<bool()>;
    using Entry = std::function<void()>;

    static constexpr const char* MinerMainPath = "Prefabs/UI/Miner/Canvas_MinerMain";
    static constexpr const char* DebuffInstanceMainPath = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceMain";
    static constexpr const char* CharFragInstanceMainPath = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceMain";
    static constexpr const char* ExpeditionInstanceMapMainPath =
        "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceMapMain";

    /// Feature ids in display order: miner, debuff, character fragment, expedition.
    const std::array<int, 4> InstanceIDArr{144, 134, 147, 137};
    /// Feature id to its red-dot test and to its entry action, in registration order.
    NuvoFramework::OrderedMap<int, RedTest> RedRefreshFuncDic;
    NuvoFramework::OrderedMap<int, Entry> ShowPanelDic;
    /// Told at most once per installation that the set of available modes may have grown.
    engine::Delegate<void()> ChangeShow;

    /// Fills both maps and waits for the registry's end of installation to arm the watch.
    void Install() override;
    /// Empties both maps, drops the install-end subscription and disarms the watch.
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}
    /// These three throw std::logic_error: there is no record.
    void LoadRegister() override;
    LocalDataBase* GetData() override;
    void SwitchToCloudData() override;

    /// Arms the watch on every mode that is not available yet.
    void OnInstallEnd();
    /// `UnlockFunc`: only the miner's feature ends the watch.
    void OnOpenInstanceMsg(MsgArgs* args);
    /// A mode's change callback: tells `ChangeShow` and ends the watch.
    void OnOpenInstance();

    void OnClickMiner();
    void OnClickDebuffInstance();
    void OnClickExpeditionInstance();
    void OnClickCharFragInstance();

    /// True at the first red-dot test that answers true; later tests are not run.
    bool IsRed() const;
    /// Some side mode is available: the miner's feature open, then the debuff, expedition
    /// and character-fragment instances, with short-circuit.
    bool IsShowMainBtn() const;

private:
    void Disarm();

    MsgManager::Handler unlockHandler = MsgManager::MsgDelegate::Bind(this, &InstanceManager::OnOpenInstanceMsg);
};

HD_SINGLETON_EXTERN(InstanceManager);
