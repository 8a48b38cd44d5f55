#pragma once
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/SoundSwitches.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The settings pop-up of the main menu: sound and music, the display language, the
/// account binding, the user id, the account reset, pending purchases, the platform's
/// pages and the gift codes. Shown with at least one argument it is the in-battle
/// variant: it pauses the battle, offers an exit and hides the account, language and
/// gift-code controls. Kept loaded between shows, so the language index carries over.
class UISet : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Set/Canvas_Set";
    static constexpr const char* HudPath = "Prefabs/UI/Common/Canvas_Hud";
    static constexpr const char* NewRedemptionCodePath = "Prefabs/UI/Set/Canvas_NewRedemptionCode";
    static constexpr const char* RedemptionCodePath = "Prefabs/UI/Set/Canvas_RedemptionCode";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }
    /// The chat group's join page behind the always-hidden QQ button; empty opens nothing.
    static inline std::string QQGroupUrl;

    std::array<std::string, 6> m_supportedLanguages{"CN", "TC", "VI", "TH", "EN", "KR"};
    int m_curLangIdx = 0;
    bool isExit = false;

    SoundSwitches switches;
    engine::Ref<engine::Transform> language;
    engine::Ref<engine::Button> button_LanguageLeft, button_LanguageRight;
    engine::Ref<engine::Button> button_SwitchAccount;
    engine::Ref<engine::Text> text_SwitchAccount, text_AccountStatus, text_UserIdValue;
    engine::Ref<engine::Button> button_CopyUid, button_ResetAccount, button_CompleteOrder, button_RedemptionCode;
    engine::Ref<engine::Button> button_Private, button_Contract, button_FollowUs, button_QQ, button_Reward;
    engine::Ref<engine::Button> button_Exit, button_Return;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshAccountTexts();
    void OnLanguageChanged();
    void OnClickLanguageLeft();
    void OnClickLanguageRight();
    void OnClickSwitchAccount();
    /// The binding's answer: 2 (same user) refreshes, 1 and 3 show nothing, others a toast.
    void OnBindResult(int result);
    void OnClickCopyUid();
    void OnClickResetAccount();
    void OnClickCompleteOrder();
    void OnClickPrivate();
    void OnClickContract();
    void OnClickFollowUs();
    void OnClickQQ();
    void OnClickRedemptionCode();
    void OnGetReward();
    void OnExit();
    void OnClickExit();

private:
    void SelectLanguage(int index);
};
