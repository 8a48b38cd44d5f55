/*
 * Decides which features are open by testing the condition in each locked feature's config row.
 * Install sorts the rows into the saved open list and `LockFunc`, and from then on each SaveGuide
 * broadcast tests `LockFunc` again. A feature that passes goes through `UnlockFuncID`, which
 * records it, takes it off `LockFunc` and broadcasts. An animated one is parked in `mCurRefreshID`
 * instead and stays locked until `UnlockFuncID` is called for it; one feature at a time can be
 * parked.
 */
#include "data/account/OpenFuncManager.h"

#include <algorithm>
#include <set>

#include "config/FuncOpenConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/GuideManager.h"
#include "data/community/CommunityManager.h"
#include "data/RemoteValue.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

namespace {

bool Contains(const std::vector<int>& list, int id) { return std::find(list.begin(), list.end(), id) != list.end(); }

void BroadcastInt(int msg, int value) {
    // The arguments live on this stack frame, so a listener must not keep the pointer after the
    // call.
    MsgArgs args(MsgArgs::Array{value});
    MsgManager::Instance().Broadcast(msg, &args);
}

}  // namespace

void OpenFuncManager::Install() {
    if (!_localData) _localData = std::make_shared<OpenFuncLocalData>();
    LockFunc.clear();
    for (const FuncOpenConfig* row : FuncOpenConfig::ConfigList()) {
        // A recorded feature is not tested again, so it stays open even if its condition no longer
        // holds, and it is not added twice.
        if (IsFuncOpen(row->ID)) continue;
        if (IsCanUlock(row->ID)) {
            _localData->UnlockFuncList.push_back(row->ID);
            _localData->SaveFlag();
        } else {
            LockFunc.push_back(row->ID);
        }
    }
    MsgManager::Instance().Register(BattleMsg::SaveGuide, saveGuideHandler);
}

void OpenFuncManager::Uninstall() {
    LockFunc.clear();
    mCurUnlock.clear();
    OpenFuncEndCallBack = nullptr;
    MsgManager::Instance().UnRegister(BattleMsg::SaveGuide, saveGuideHandler);
}

bool OpenFuncManager::IsFuncOpen(int id) const {
    if (id < 1) return true;
    const auto* data = LocalData();
    return data && Contains(data->UnlockFuncList, id);
}

bool OpenFuncManager::IsCanUlock(int id) const {
    // A kind-3 chain that comes back to itself would never end: it counts as closed.
    std::set<int> seen;
    for (;;) {
        const FuncOpenConfig* row = FuncOpenConfig::GetConfigByID(id);
        if (!row) return false;
        switch (row->Type) {
            case 0: return true;
            case 1: {
                const int stage = FuncGuideServices::GetCurrentStage();
                // The value is the stage that must be behind the player: for 5, stage 6 passes (6
                // - 1 >= 5) and stage 5 does not.
                return stage > 0 && stage - 1 >= row->UnlockValue;
            }
            case 2: return GuideManager::Instance().IsSaveGuide(row->UnlockValue);
            case 3:
                // The value names another row, whose condition is tested in place of this one,
                // whether or not that feature is open. For 8 -> 9 -> 8 the second visit to 8 fails
                // the insert and ends the walk.
                if (!seen.insert(id).second) {
                    Log::Error("FuncOpenConfig chain loops at ID:" + std::to_string(id), LogColor::red);
                    return false;
                }
                id = row->UnlockValue;
                continue;
            case 4: return CommunityManager::Instance().CommunityLevel() >= row->UnlockValue;
            default: return false;
        }
    }
}

void OpenFuncManager::RefrshFuncOpen() {
    for (;;) {
        mCurUnlock.clear();
        for (int id : LockFunc)
            if (IsCanUlock(id)) mCurUnlock.push_back(id);
        // `UnlockFuncID` broadcasts, and a listener that refreshes again rewrites `mCurUnlock`;
        // the loop runs over a copy so that its iterators stay valid.
        const std::vector<int> found = mCurUnlock;
        for (int f : found) {
            if (mCurRefreshID != 0) {
                if (f != mCurRefreshID) UnlockFuncID(f);
                continue;
            }
            const FuncOpenConfig* row = FuncOpenConfig::GetConfigByID(f);
            if (row && row->IsAni > 0) {
                // Set before `OpenPanel`, which opens a switched-off feature at once and so resets
                // this to 0. In the reverse order the id of an already open feature would stay
                // parked and keep later features from getting their pop-up.
                mCurRefreshID = f;
                OpenPanel(f);
            } else {
                UnlockFuncID(f);
            }
        }
        // The parked feature is still in `LockFunc` and is found on every pass, so one result is
        // allowed while it waits. More than that means something was opened, and the list is
        // tested again.
        if (found.size() <= (mCurRefreshID != 0 ? 1u : 0u)) return;
    }
}

void OpenFuncManager::RefreshFuncOpen(MsgArgs*) { RefrshFuncOpen(); }
void OpenFuncManager::RefreshFuncOpenByTP(int) { RefrshFuncOpen(); }

void OpenFuncManager::OpenPanel(int id) {
    if (CheckHideOpenFunc(id)) {
        UnlockFuncID(id);
        return;
    }
    ShowAniPaneID = id;
    if (!FuncGuideServices::UIShowing(MainMenuBtnsPath)) return;
    if (FuncGuideServices::UIShowing(OpenFuncPath)) {
        UnlockFuncPending.Invoke(id);
        return;
    }
    Announce(id);
}

void OpenFuncManager::OpenPanel(int id, std::function<void()> endAction) {
    // The action is only stored here, replacing an earlier one; no path below calls it, not even
    // the one that just signals `UnlockFuncPending`.
    OpenFuncEndCallBack = std::move(endAction);
    const FuncOpenConfig* row = FuncOpenConfig::GetConfigByID(id);
    if (row && row->IsAni > 0) {
        ShowAniPaneID = id;
        if (!FuncGuideServices::UIShowing(MainMenuBtnsPath)) return;
        if (!FuncGuideServices::UIShowing(OpenFuncPath)) {
            Announce(id);
            return;
        }
    }
    UnlockFuncPending.Invoke(id);
}

void OpenFuncManager::Announce(int id) {
    const FuncOpenConfig* row = FuncOpenConfig::GetConfigByID(id);
    BroadcastInt(BattleMsg::MainMenuBtnsSwith, row ? row->MianBtnsToggle : 0);
    FuncGuideServices::Show(OpenFuncPath, {id});
}

// The id is recorded and off `LockFunc` before the broadcast, so a listener that asks `IsFuncOpen`
// already gets true.
void OpenFuncManager::UnlockFuncID(int id) {
    if (!_localData) _localData = std::make_shared<OpenFuncLocalData>();
    _localData->UnlockFuncList.push_back(id);
    LockFunc.erase(std::remove(LockFunc.begin(), LockFunc.end(), id), LockFunc.end());
    _localData->SaveFlag();
    BroadcastInt(BattleMsg::UnlockFunc, id);
    if (mCurRefreshID == id) mCurRefreshID = 0;
}

bool OpenFuncManager::CheckHideOpenFunc(int id) const {
    if (id != 120 && id != 121) return false;
    const auto& common = CommonData::Instance;
    bool local = common && (id == 120 ? common->IsHideQihuoFunc : common->IsHideSuanmingFunc);
    return RemoteValue::Bool(id == 120 ? "IsHideQihuoFunc" : "IsHideSuanmingFunc", local);
}

std::string OpenFuncManager::OpenFuncName(int id) const {
    const FuncOpenConfig* row = FuncOpenConfig::GetConfigByID(id);
    return row ? Formula::GetLanguage(row->Name) : std::string();
}

std::string OpenFuncManager::OpenFuncUnlockDes(int id) const {
    const FuncOpenConfig* row = FuncOpenConfig::GetConfigByID(id);
    if (!row || row->UnlockDes == 0) return {};
    // A kind-3 row takes the default: its text is shown without a value, and the chain is not
    // followed.
    switch (row->Type) {
        case 4: return Formula::FormatLanguage(row->UnlockDes, std::to_string(row->UnlockValue));
        case 1: return Formula::FormatLanguage(row->UnlockDes, FuncGuideServices::LevelStageName()
                                                                   ? FuncGuideServices::LevelStageName()(row->UnlockValue)
                                                                   : std::string());
        case 2: {
            // The value is a guide id; the feature row of that id names it, if there is one.
            FuncOpenConfig* const* named = FuncOpenConfig::ConfigDic().TryGet(row->UnlockValue);
            return Formula::FormatLanguage(row->UnlockDes,
                                           named && *named ? Formula::GetLanguage((*named)->Name) : std::string());
        }
        default: return Formula::GetLanguage(row->UnlockDes);
    }
}

void OpenFuncManager::FuncOpenDesHit(int id) const {
    if (id > 0 && FuncGuideServices::Hit()) FuncGuideServices::Hit()(OpenFuncUnlockDes(id));
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::OpenFuncManager);
