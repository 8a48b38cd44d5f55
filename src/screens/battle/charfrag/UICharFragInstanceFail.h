#pragma once
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/HotFix/BaseUI.h"

/// The defeat screen of a character-fragment battle: records nothing and leads back to
/// the hub above the main menu's tab bar, with the tab its button names.
class UICharFragInstanceFail : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceFail";
    /// The feature that shows the shop button.
    static constexpr int shopFuncID = 111;
    static int RegistSystem(const std::string& className);

    engine::Ref<engine::Animator> openAni;
    engine::Ref<engine::Button> button_Sure;
    engine::Ref<engine::Image> image_fail;
    engine::Ref<engine::Button> exitButton_Build;
    engine::Ref<engine::Button> exitButton_Char;
    engine::Ref<engine::Button> exitButton_Shop;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickSure();
    void OnClickBuild();
    void OnClickChar();
    void OnClickShop();
    void OnClickExit();

private:
    void ExitTo(int tab);
};
