#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/instances/InstanceHubParts.h"
#include "screens/instances/debuff/DebuffInstanceCells.h"
#include "screens/instances/debuff/ExComBuffInfo.h"
#include "ui/widgets/ExComMonthlyCardUp.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The hub of the debuff instance: the day's levels as five buttons (slot i is level
/// i + 1), the selected level's name, background, debuffs and rewards, the countdown to
/// the next day's levels, the monthly-card offer, and the way to the line-up of the first
/// level not yet won. Opened without arguments; changes nothing in
/// `DebuffInstanceManager`. Main thread only.
class UIDebuffInstanceMain : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceMain";
    static constexpr const char* IntroducePath = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceIntroduce";
    static constexpr const char* RoleArrayPath = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceRoleArray";
    static constexpr int SlotCount = 5;
    static constexpr int MonthlyCardSlot = 2;
    static constexpr int MonthlyCardText = 521140;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// One level button of the bottom row.
    struct LevelSlot {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::Image> levelBg;
        engine::Ref<engine::UiRect> lockBg;
        engine::Ref<engine::UiRect> boss;
        engine::Ref<engine::UiRect> complete;
        engine::Ref<engine::Text> levelName;
    };

    /// Id of the selected level; -1 until the first redraw after a show.
    int curLevel = -1;
    InstanceHubParts::SecondTicker countdown;
    std::array<LevelSlot, SlotCount> slots;
    engine::Ref<engine::Image> img_Title;
    engine::Ref<engine::Button> button_Introduce;
    engine::Ref<engine::Image> img_LevelBg;
    engine::Ref<engine::Text> text_LevelName;
    engine::Ref<RondixHorizontalRect> buffList;
    engine::Ref<RondixHorizontalRect> rewardList;
    engine::Ref<engine::Button> btn_Start;
    engine::Ref<engine::Text> text_Timer;
    engine::Ref<engine::Button> button_Return;
    std::unique_ptr<ExComMonthlyCardUp> exCom_MonthlyCardUp;
    std::unique_ptr<ExComBuffInfo> exCom_BuffInfo;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void SetCommBuffUp();
    /// Also run whenever the day's levels are generated anew; keeps the selected id.
    void RefreshUI();
    void SetTimer();
    void RefreshCurLevel();
    void RefreshLevelBtns();
    /// Shows the debuff tooltip at the world point (x, y), opening away from the nearer
    /// edge of the screen.
    void ShowExComBuffInfo(int buffId, float x, float y);
    void OnClickExit();
    void OnClickBuffInfoBtn();
    void OnClickStart();
    void OnRefreshBuffItem(int row, ElementDebuffInstanceBuff& cell);
    void OnRefreshRewardItem(int row, ElementDebuffInstanceReward& cell);
};
