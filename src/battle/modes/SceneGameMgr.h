#pragma once
#include <memory>

#include "battle/ABGameMgr.h"

class BattleLevelData;

/// A mode's game manager that fights in the main battle scene: the scene's names, the
/// fade's length and the state of an install.
class SceneGameMgr : public ABGameMgr {
public:
    static constexpr const char* ScenePath = "SceneMain/GameMain";
    static constexpr const char* SceneName = "GameMain";
    static constexpr float FadeTime = 0.4f;

    /// From `Install` to `Uninstall`.
    bool isInite = false;
    /// The description being fought; null while idle.
    std::shared_ptr<BattleLevelData> battleLevelData;
    /// Set once the mode's first battle scene has loaded; never cleared.
    bool IsLoadEnd = false;

protected:
    /// The first step of a teardown: false while idle; otherwise clears `isInite` and
    /// stops every sound.
    bool LeaveInstall();
    /// The fight ends as lost without a result: the battle manager's flags drop and the
    /// description's `onExit` and then `onShowExtraUI` run. The description stays alive
    /// through them, since they may start another battle.
    void QuitAsLost();
};

/// A scene mode that comes in over the menus: their music and the menu screens it closes.
class MenuSceneGameMgr : public SceneGameMgr {
public:
    static constexpr const char* MusicName = "bg_chapter01";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";
};
