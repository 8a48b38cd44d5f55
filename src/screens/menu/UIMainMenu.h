#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "screens/menu/UIMainMenuDock.h"
#include "ui/HotFix/BaseUI.h"

/// The home page behind the tab bar's Board tab. So far its dock of feature buttons: the
/// five button groups, each item reported when the page is shown, and the corner
/// backgrounds that show while their area holds a button.
class UIMainMenu : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/MainMenu/Canvas_MainMenu";
    static int RegistSystem(const std::string& className);

    using ButtonGroupType = UIMainMenuDock::ButtonGroupType;
    using ButtonType = UIMainMenuDock::ButtonType;
    using ButtonState = UIMainMenuDock::ButtonState;

    static constexpr int daliyTaskFuncID = 103;
    static constexpr int daliySignFuncID = 102;
    static constexpr int bonusTaskFuncID = 125;
    static constexpr int wantedFuncID = 133;
    static constexpr int growPackFuncID = 135;

    UIMainMenuDock dock;
    /// The backgrounds of the upper-right, lower-left and upper-left areas.
    engine::Ref<engine::Image> image_UpperRightBg;
    engine::Ref<engine::Image> image_DownLeftBg;
    engine::Ref<engine::Image> image_UpperLeftBg;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    /// Reports every dock item by its rule.
    void OnRefreshButtonState();
    /// Rebuilds the Activity group from the running combination activities.
    void SetCombinationActivityBtn();
    /// Each corner background is opaque while one of its direct children is active.
    void CheckButtonsBg();

private:
    void SetUIType();
    void SetDaliyTaskButton();
};
