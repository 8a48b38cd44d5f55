#pragma once
#include <array>
#include <memory>
#include <string>

#include "data/progression/CharFragInstanceLevel.h"
#include "data/progression/CharFragInstanceManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "framework/MsgManager.h"
#include "screens/instances/ElementCharFragInstanceOffLineRole.h"
#include "screens/instances/ElementCharFragInstanceOnlineRole.h"
#include "screens/instances/InstanceHubUI.h"
#include "ui/AnimationManager.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComItemIcon.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/ScreenRegistration.h"

/// The hub of the character-fragment instance: its levels as a paged row, each with its
/// fragment reward, extra-reward conditions and unlock conditions; the day's challenge
/// counts, the monthly-card bonus and the countdown to the daily reset; and the challenge
/// or sweep of the middle level, free or for an advert or diamonds. Opened without
/// arguments, or with the 1-based position of the level to show (within the list).
/// Owns no data: everything is `CharFragInstanceManager`'s. Main thread only.
class UICharFragInstanceMain
    : public InstanceHubUI<CharFragInstanceManager, ElementCharFragInstanceOnlineRole,
                           ElementCharFragInstanceOffLineRole> {
public:
    static constexpr const char* Path = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceMain";
    static constexpr const char* ChooseFragPopupPath = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceChooseFragPopup";
    static constexpr const char* InfoPath = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceInfo";
    static constexpr const char* HudPath = InstanceHubParts::HudPath;
    static constexpr int PaneCount = 3;
    static constexpr int DropBuffLineCount = 3;
    static constexpr int SeatCount = 6;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// One level pane of the row.
    struct Pane : InstanceHubParts::StagePane {
        engine::Ref<engine::Text> text_UnlockDesc1;
        engine::Ref<engine::Text> text_UnlockDesc2;
        engine::Ref<engine::Button> button_DropBuff;
        engine::Ref<engine::Text> text_RewardCount;
        engine::Ref<engine::UiRect> dropBuffInfoAnchor;
        engine::Ref<engine::UiRect> fragChoose;
        engine::Ref<engine::Button> button_Add_AdvancedFrag;
        std::unique_ptr<ExComItemIcon> exCom_SelectedFrag;
    };

    std::array<Pane, PaneCount> panes;

    engine::Ref<engine::UiRect> lc_172;
    engine::Ref<engine::Button> button_ChallengeBuff;
    engine::Ref<engine::Text> text_LeftCount;
    engine::Ref<engine::UiRect> challengeBuffInfoInfoAnchor;
    engine::Ref<engine::UiRect> challengeBtnRoot;
    engine::Ref<engine::Button> button_Challenge;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtnChallenge;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtnChallenge;
    engine::Ref<engine::UiRect> sweepBtnRoot;
    engine::Ref<engine::Button> button_Sweep;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtnSweep;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtnSweep;
    engine::Ref<engine::Button> dropBuffInfo;
    engine::Ref<engine::UiRect> dropBuffInfoBg;
    std::array<engine::Ref<engine::Text>, DropBuffLineCount> text_DropBuff;
    engine::Ref<engine::Button> challengeBuffInfo;
    engine::Ref<engine::UiRect> challengeBuffInfoBg;
    engine::Ref<engine::Text> text_MonthCardBuff;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshLevel();
    /// Fills pane `p` with the level at `index`; hides it when the list has none there.
    void SetContent(int p, int index);
    void SetTimer();
    /// The gate of every challenge and sweep: a fragment chosen and a line-up seated.
    bool CheckAndTipCanAction();
    void StartChallenge(bool isAd);
    void StartSweep(bool isAd);
    void ShowDropBuffInfo(const CharFragInstanceLevel& level, int p);
    void ShowChallengeBuffInfo();
    void HideDropBuffInfo();
    void HideChallengeBuffInfo();
    void OnClickExit();
    void OnClickInfo();

private:
    /// Null when the list has no level at `curDataIdx`.
    CharFragInstanceLevel* CurLevel();
    void OpenChooseFrag(int levelId);
    void ShowGroup(bool challenge, bool sweep);
    /// Arms an advert and a diamond button whose success runs `action` with isAd true.
    void ArmPaid(ExComVideoBtn01* video, ExComDiamondBtn* diamond, AD_Placement placement,
                 void (UICharFragInstanceMain::*action)(bool));
};
