#pragma once
#include <functional>

#include "engine/core/Component.h"

/// The developers' cheat panel on the "GM" object, which the debug stream config creates
/// in builds that carry the panel (`ProjectStreamConfig::DeveloperPanelBuilt`). Closed at
/// first; three presses in a row in the top band of the screen, or the community's
/// developer button, open it. This component keeps the panel's state, its grid and the
/// opening gesture; what it draws and does comes from `Contents`, which the start-up
/// fills since it reaches the data, the battle and the screens. Main thread only.
class GUITest : public engine::Behaviour {
public:
    enum class OpenType { No, AddResouces, UnlockRole, StarUpRole, FinishStage, Tower, Miner, Fake, Other };

    /// Whether the panel shows; the engine reset turns it off.
    static bool& IsGM();
    /// Draws the open panel and acts on its controls, in the interface pass; empty draws nothing.
    static std::function<void(GUITest&)>& Contents();

    int ClickNum = 0;
    OpenType _openType = OpenType::No;
    /// The sub-panel's page; for the miner sub-panel the selected stage id.
    int curPage = -1;
    int maxPage = 0;
    /// The stage list's action: 0 simulate a won battle, 1 finish, 2 reward, 3 count enemies.
    int curTable = -1;
    int ResouceNum = 100;
    int HourNum = 1;
    int starV = 1;
    int onePageNum = 40;
    int onePageLie = 13;
    /// The grid cell (W, H), a control's size (w, h), the left margin and the font scale.
    float widthItem = 0, heightItem = 0, width = 0, height = 0, widthSpace = 0, rotaWidth = 0;
    int _frame = 0;
    float _lastTime = 0, _frameDeltaTime = 0, _Fps = 0;

    /// The panel's close button: no sub-panel, page 0, no stage action, closed.
    void Close();

protected:
    void Awake() override;
    void Update() override;
    void OnImmediateGui() override;
};
