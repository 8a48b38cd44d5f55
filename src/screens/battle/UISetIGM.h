#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/SoundSwitches.h"
#include "ui/core/ScreenRegistration.h"

/// The pause menu of every battle, opened by the battle HUDs' settings button: the battle
/// stands still while it is open and goes on at the speed the player had chosen when it
/// closes. It switches sound and music, opens the privacy, terms and social pages, and
/// ends the battle at once by its exit button. Kept loaded between battles.
class UISetIGM : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Set/Canvas_SetIGM";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    SoundSwitches switches;
    engine::Ref<engine::Button> button_Private;
    engine::Ref<engine::Button> button_Contract;
    engine::Ref<engine::Button> button_FollowUs;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::Button> button_Exit;
    // The settings screen's own parts, which the template carries too; shown as it has them.
    engine::Ref<engine::Text> text_UserIdValue;
    engine::Ref<engine::Button> button_CompleteOrder;
    engine::Ref<engine::Button> button_RedemptionCode;
    engine::Ref<engine::Button> button_SwitchAccount;
    engine::Ref<engine::Text> text_Change;
    engine::Ref<engine::UiRect> recTrans_Language;
    engine::Ref<engine::Button> button_LanguageLeft;
    engine::Ref<engine::Button> button_LanguageRight;
    engine::Ref<engine::Text> text_AccountStatus;
    engine::Ref<engine::Button> button_QQ;
    engine::Ref<engine::Button> button_Reward;

    void FindMember() override;
    void OnAwake() override;
    /// Arguments are ignored: pauses the battle, then draws both switches.
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    /// Resumes the battle at its idle speed.
    void OnClose() override;

    void RefreshSound() { switches.RefreshSound(); }
    void RefreshMusic() { switches.RefreshMusic(); }
    void OnClickPrivate();
    void OnClickContract();
    void OnClickFollowUs();
    /// Return: closes the menu with its animation.
    void OnClickExit();
    /// Ends the battle, unconfirmed; whatever closes the menu afterwards resumes the clock.
    void OnExit();
};
