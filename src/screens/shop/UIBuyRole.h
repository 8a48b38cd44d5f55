#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// Role fragments are short: leads to recruiting when the player can afford a draw,
/// else to the new shop. Shown with no arguments.
class UIBuyRole : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Shop/Canvas_BuyRole";
    /// `MainMenuBtsTP` of the main menu's recruit tab.
    static constexpr int RecruitTab = 4;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::UiRect> recTrans_Shop;
    engine::Ref<engine::Button> button_GotoShopBtn;
    engine::Ref<engine::UiRect> recTrans_Recruit;
    engine::Ref<engine::Button> button_GotoRecruitBtn;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

    void OnClickReturn();
    void OnClickShop();
    void OnClickRecruit();
};
