/*
 * Handles the common part of a side mode's victory screen. BeginShow resets it for a new show, Fly
 * starts the reward flights, and OnClickExit closes the screen and opens the hub.
 */
#include "screens/battle/InstanceResultSuccess.h"

#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "screens/battle/ResultScreenParts.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/UIManager.h"

void InstanceResultSuccess::FindMember() {
    ResultScreenParts::SetUIType(*this);
    FindVictoryNodes();
    if (!(recTrans_PlayerPrefab && image_win_title && text_ExtraCoin && recTrans_Image_jiangli && image_jianglititle &&
          loop_RewardList && button_Sure))
        Log::Error(AssetsName() + ": the template lacks a node the screen needs", LogColor::red);
}

void InstanceResultSuccess::OnAwake() {
    SetIsAdaptAnchors(true);
    if (button_Sure) button_Sure->onClick().AddListener([this] { OnClickSure(); });
    ArmRewardList();
}

void InstanceResultSuccess::BeginShow() {
    // An exit still pending from an earlier show would otherwise close the screen that has just
    // opened.
    CancelExit();
    ResultScreenParts::ShowHud();
    AudioManager::Instance()->PlaySoloSE("bg_Win", 1);
    if (button_Sure) button_Sure->SetInteractable(true);
}

void InstanceResultSuccess::OnClose() {
    CancelExit();
    if (openAni) openAni->Play("Empty");
    ResultScreenParts::ReleaseLineUp(recTrans_PlayerPrefab.get());
}

void InstanceResultSuccess::OnClickSure() { Fly(); }

void InstanceResultSuccess::Fly() {
    // Disabled before the flights start so a second press can't launch them again; BeginShow
    // enables it once more.
    if (button_Sure) button_Sure->SetInteractable(false);
    FlyNum = FlyThenExit();
}

void InstanceResultSuccess::OnClickExit() {
    UIManager& screens = UIManager::Instance();
    // Closes the HUD as well as this screen, then selects the Board tab before the hub is shown.
    screens.Close(AssetsName(), false, true);
    screens.Close(ResultScreenParts::HudPath, false, true);
    ResultScreenParts::SelectTab(MainMenuBtsTP::Board);
    ResultScreenParts::ShowHub(HubPath());
}
