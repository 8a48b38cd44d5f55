#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/BaseFuncManager.h"
#include "engine/core/Delegate.h"
#include "framework/MsgManager.h"

namespace NuvoFramework::Persistent {

/// The saved state of the feature unlocks.
struct OpenFuncLocalData : LocalDataRecord<OpenFuncLocalData> {
    using Self = OpenFuncLocalData;
    /// The opened feature ids in the order they opened (only membership counts).
    std::vector<int> UnlockFuncList;
    HD_JSON_FIELDS(HD_JSON_FIELD(UnlockFuncList))
};

/// Keeps the opened features, decides when a locked one opens and announces each
/// opening; an animated feature first gets the unlock pop-up, which opens it.
class OpenFuncManager : public BaseFuncManager<OpenFuncManager, OpenFuncLocalData> {
public:
    static constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    static constexpr const char* OpenFuncPath = "Prefabs/UI/OpenFunc/Canvas_OpenFunc";

    std::vector<int> LockFunc;
    std::vector<int> mCurUnlock;
    /// The feature whose unlock pop-up is pending; 0: none.
    int mCurRefreshID = 0;
    /// The feature whose pop-up waits for the main menu; -1: none.
    int ShowAniPaneID = -1;
    std::function<void()> OpenFuncEndCallBack;
    /// A locked feature whose pop-up is pending behind another one or the main menu.
    /// `UnlockFunc` is kept for real openings, so its listeners never see a false one.
    engine::Delegate<void(int)> UnlockFuncPending;

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// Ids below 1 are always open.
    bool IsFuncOpen(int id) const;
    bool IsCanUlock(int id) const;
    void RefrshFuncOpen();
    void RefreshFuncOpen(MsgArgs* msg);
    void RefreshFuncOpenByTP(int type);
    void OpenPanel(int id);
    /// The main menu's request to show a deferred pop-up.
    void OpenPanel(int id, std::function<void()> endAction);
    void UnlockFuncID(int id);
    bool CheckHideOpenFunc(int id) const;
    std::string OpenFuncName(int id) const;
    std::string OpenFuncUnlockDes(int id) const;
    void FuncOpenDesHit(int id) const;

private:
    void Announce(int id);
    MsgManager::Handler saveGuideHandler = MsgManager::MsgDelegate::Bind(this, &OpenFuncManager::RefreshFuncOpen);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::OpenFuncLocalData;
using NuvoFramework::Persistent::OpenFuncManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::OpenFuncManager);
