/*
 * Connects the four side modes to the main menu and keeps a one-shot watch for the moment one of
 * them may have become available. Install fills the two maps and subscribes to the registry's
 * DataInstallEnd; when that fires, OnInstallEnd subscribes to the signals of the modes still
 * locked. The first signal that counts reaches OnOpenInstance, which tells ChangeShow and then
 * takes all the subscriptions down. After that the watch stays off until the next end of
 * installation.
 */
#include "data/progression/InstanceManager.h"

#include <stdexcept>

#include "data/DataManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/InstanceScreenSlots.h"
#include "data/progression/MinerManager.h"
#include "framework/BattleMsg.h"

namespace {
void ShowScreen(const char* path) {
    // The slot is a std::function filled at run time; calling an empty one would throw
    // std::bad_function_call, so an entry without a screen layer does nothing.
    if (InstanceScreenSlots::ShowScreen) InstanceScreenSlots::ShowScreen(path);
}
}  // namespace

void InstanceManager::Install() {
    // The order of these calls is the order in which IsRed asks: miner, debuff, expedition,
    // fragments. InstanceIDArr has the last two the other way round.
    RedRefreshFuncDic.Set(MinerManager::FUNC_ID, [] { return MinerManager::Instance().IsRed(); });
    RedRefreshFuncDic.Set(DebuffInstanceManager::FUNC_ID, [] { return DebuffInstanceManager::Instance().IsRed(); });
    RedRefreshFuncDic.Set(ExpeditionInstanceManager::FUNC_ID,
                          [] { return ExpeditionInstanceManager::Instance().IsRed(); });
    RedRefreshFuncDic.Set(CharFragInstanceManager::FuncID, [] { return CharFragInstanceManager::Instance().IsRed(); });
    ShowPanelDic.Set(MinerManager::FUNC_ID, [this] { OnClickMiner(); });
    ShowPanelDic.Set(DebuffInstanceManager::FUNC_ID, [this] { OnClickDebuffInstance(); });
    ShowPanelDic.Set(ExpeditionInstanceManager::FUNC_ID, [this] { OnClickExpeditionInstance(); });
    ShowPanelDic.Set(CharFragInstanceManager::FuncID, [this] { OnClickCharFragInstance(); });
    DataManager::Instance().DataInstallEnd.Add(this, &InstanceManager::OnInstallEnd);
}

void InstanceManager::Uninstall() {
    RedRefreshFuncDic.clear();
    ShowPanelDic.clear();
    DataManager::Instance().DataInstallEnd.Remove(this, &InstanceManager::OnInstallEnd);
    // A restart arms a fresh watch; the old one must not fire into it.
    Disarm();
}

void InstanceManager::OnInstallEnd() {
    // A mode that is already available gets no subscription. With all four available nothing is
    // armed and ChangeShow stays silent for this installation.
    if (!OpenFuncManager::Instance().IsFuncOpen(MinerManager::FUNC_ID))
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, unlockHandler);
    if (!DebuffInstanceManager::Instance().HasUnlock())
        DebuffInstanceManager::Instance().OnLevelDataChanged.Add(this, &InstanceManager::OnOpenInstance);
    if (!ExpeditionInstanceManager::Instance().HasUnlock())
        ExpeditionInstanceManager::Instance().OnRefreshInstanceMap.Add(this, &InstanceManager::OnOpenInstance);
    if (!CharFragInstanceManager::Instance().HasUnlock())
        CharFragInstanceManager::Instance().OnLevelDataChanged.Add(this, &InstanceManager::OnOpenInstance);
}

void InstanceManager::OnOpenInstanceMsg(MsgArgs* args) {
    // The feature id is the first argument of the message. Another id returns before Disarm, so
    // the watch stays armed for the miner.
    if (!args || args->Get<int>(0) != MinerManager::FUNC_ID) return;
    OnOpenInstance();
}

void InstanceManager::OnOpenInstance() {
    if (ChangeShow.HasSubscribers()) ChangeShow.Invoke();
    // This runs inside the dispatch of the very signal it unsubscribes from, so a handler must be
    // removable while it is being called.
    Disarm();
}

// Removes all four handlers without knowing which ones OnInstallEnd added, so removing one that
// was never added has to be harmless.
void InstanceManager::Disarm() {
    MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler);
    // Only managers that exist can hold a subscription.
    if (DebuffInstanceManager::HasInstance())
        DebuffInstanceManager::Instance().OnLevelDataChanged.Remove(this, &InstanceManager::OnOpenInstance);
    if (ExpeditionInstanceManager::HasInstance())
        ExpeditionInstanceManager::Instance().OnRefreshInstanceMap.Remove(this, &InstanceManager::OnOpenInstance);
    if (CharFragInstanceManager::HasInstance())
        CharFragInstanceManager::Instance().OnLevelDataChanged.Remove(this, &InstanceManager::OnOpenInstance);
}

void InstanceManager::OnClickMiner() { ShowScreen(MinerMainPath); }

void InstanceManager::OnClickDebuffInstance() { ShowScreen(DebuffInstanceMainPath); }

void InstanceManager::OnClickExpeditionInstance() {
    // Closing has to come first: the other way round it would close the map just shown.
    if (InstanceScreenSlots::CloseAllScreens) InstanceScreenSlots::CloseAllScreens();
    ShowScreen(ExpeditionInstanceMapMainPath);
}

void InstanceManager::OnClickCharFragInstance() { ShowScreen(CharFragInstanceMainPath); }

bool InstanceManager::IsRed() const {
    for (const auto& [id, test] : RedRefreshFuncDic)
        if (test && test()) return true;
    return false;
}

bool InstanceManager::IsShowMainBtn() const {
    // Asks the managers and not the maps, so the answer does not depend on Install.
    return OpenFuncManager::Instance().IsFuncOpen(MinerManager::FUNC_ID) ||
           DebuffInstanceManager::Instance().HasUnlock() || ExpeditionInstanceManager::Instance().HasUnlock() ||
           CharFragInstanceManager::Instance().HasUnlock();
}

void InstanceManager::LoadRegister() { throw std::logic_error("InstanceManager has no record to load"); }

LocalDataBase* InstanceManager::GetData() { throw std::logic_error("InstanceManager has no record"); }

void InstanceManager::SwitchToCloudData() { throw std::logic_error("InstanceManager has no record to switch"); }

HD_SINGLETON_INSTANTIATE(InstanceManager);
