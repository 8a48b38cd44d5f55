#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/ScreenRegistration.h"

/// The defeat of an expedition battle: back to the map, or out of the expedition to the
/// building, role or recruiting tab of the main menu. Shown with [0] a
/// `std::function<void()>` run once before the pop-up closes. Main thread only.
class UIExpeditionInstanceFail : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceFail";
    static constexpr const char* MapMainPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceMapMain";
    static constexpr const char* MainMenuBtnsPath = "Prefabs/UI/Common/Canvas_MainMenuBtns";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    std::function<void()> m_callBack;

    engine::Ref<engine::Button> button_Sure;
    engine::Ref<engine::Button> button_ExitButton_Build;
    engine::Ref<engine::Button> button_ExitButton_Char;
    engine::Ref<engine::Button> button_ExitButton_Shop;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickExit();
    void OnClickBuild();
    void OnClickChar();
    void OnClickShop();

private:
    /// Leaves, then closes the map screen and opens the main menu on `tab` (`MainMenuBtsTP`).
    void ExitTo(int tab);
};
