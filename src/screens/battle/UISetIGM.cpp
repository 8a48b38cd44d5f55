/*
 * Holds the battle still behind a small menu of switches and page links. Pausing belongs to OnShow
 * and resuming to OnClose, not to the buttons, so every way of closing the menu lets the battle go
 * on. The sound and music switches do their own lookup, clicks and drawing through the shared
 * SoundSwitches part, while the page buttons hand over to the platform manager.
 */
#include "screens/battle/UISetIGM.h"

#include "battle/SGameManager.h"
#include "framework/Log.h"
#include "platform/SdkOtherManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/ParallelPopUp.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UISetIGM::FindMember() {
    SetParallelPopUp(*this);
    engine::Transform* root = RootAniTrans();
    switches.FindMember(root);
    button_Private = ExComParts::Child<engine::Button>(root, "Image/Button_Private");
    button_Contract = ExComParts::Child<engine::Button>(root, "Image/Button_Contract");
    button_FollowUs = ExComParts::Child<engine::Button>(root, "Image/Button_FollowUs");
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    button_Exit = ExComParts::Child<engine::Button>(root, "Image/Button_Exit");
    text_UserIdValue = ExComParts::Child<engine::Text>(root, "Image/Text_UserIdValue");
    button_CompleteOrder = ExComParts::Child<engine::Button>(root, "Image/Button_CompleteOrder");
    button_RedemptionCode = ExComParts::Child<engine::Button>(root, "Image/Button_RedemptionCode");
    button_SwitchAccount = ExComParts::Child<engine::Button>(root, "Image/Button_SwitchAccount");
    text_Change = ExComParts::Child<engine::Text>(root, "Image/Button_SwitchAccount/TextChange");
    // The two trailing spaces are part of the node's name, here and in the two paths below;
    // without them the lookups would ask for a different node.
    recTrans_Language = ExComParts::ChildRect(root, "Image/_Language  ");
    button_LanguageLeft = ExComParts::Child<engine::Button>(root, "Image/_Language  /Left");
    button_LanguageRight = ExComParts::Child<engine::Button>(root, "Image/_Language  /Right");
    text_AccountStatus = ExComParts::Child<engine::Text>(root, "Image/LC_500181/AccountStatus");
    button_QQ = ExComParts::Child<engine::Button>(root, "Image/Button_QQ");
    button_Reward = ExComParts::Child<engine::Button>(root, "Image/Button_Reward");
    // Covers only the parts the menu cannot work without. The others may be null, and their click
    // binding is then skipped.
    if (!button_Return || !button_Exit || !switches.button_Sound || !switches.button_Music)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UISetIGM::OnAwake() {
    // Needs the button references that FindMember has filled.
    switches.BindClicks();
    if (button_Private) button_Private->onClick().AddListener(this, &UISetIGM::OnClickPrivate);
    if (button_Contract) button_Contract->onClick().AddListener(this, &UISetIGM::OnClickContract);
    if (button_FollowUs) button_FollowUs->onClick().AddListener(this, &UISetIGM::OnClickFollowUs);
    // The names cross over: the return button runs OnClickExit, which only closes the menu, while
    // the exit button runs OnExit, which ends the battle.
    if (button_Return) button_Return->onClick().AddListener(this, &UISetIGM::OnClickExit);
    if (button_Exit) button_Exit->onClick().AddListener(this, &UISetIGM::OnExit);
}

void UISetIGM::OnShow(const ShowArgs&) {
    SGameManager::Instance().PuseGame(true);
    // Drawn at each show, because the menu stays loaded and the stored volumes may have changed
    // since it was last open.
    RefreshSound();
    RefreshMusic();
}

void UISetIGM::OnClose() { SGameManager::Instance().PuseGame(false); }

void UISetIGM::OnClickPrivate() { SdkOtherManager::Instance().OpenPrivateWindow(); }

void UISetIGM::OnClickContract() { SdkOtherManager::Instance().OpenUserProtocolWindow(); }

void UISetIGM::OnClickFollowUs() { SdkOtherManager::Instance().OpenFollowUsWindow(); }

void UISetIGM::OnClickExit() { UIManager::Instance().Close(Path, false, true); }

// Leaves the menu itself alone, so the clock is not restarted from here.
void UISetIGM::OnExit() { SGameManager::Instance().Exit(); }
