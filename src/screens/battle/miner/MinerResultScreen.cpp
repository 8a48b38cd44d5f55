/*
 * Runs the shared flow of both end screens: find the nodes, play the subclass's sound and write
 * the wave number, then on Sure close the screen and start the way to the hub. The battle's
 * uninstall sits in OnClose, so the battle stays up while the closing plays.
 */
#include "screens/battle/miner/MinerResultScreen.h"

#include "battle/SGameManager.h"
#include "battle/modes/miner/MinerBattleEnemyMgr.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "framework/AudioManager.h"
#include "framework/Log.h"
#include "screens/battle/ResultScreenParts.h"
#include "screens/battle/miner/UIMinerFail.h"
#include "screens/battle/miner/UIMinerWin.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

// Both screens' own registrations live with the base they share.
void MinerResultScreen::FindMember() {
    ResultScreenParts::SetUIType(*this);
    engine::UiRect* root = RootAniTrans();
    text_Num = ExComParts::Child<engine::Text>(root, "BG_Point/Image_BG/LC_521083/Text_Num");
    button_Sure = ExComParts::Child<engine::Button>(root, "Button_Sure");
    // A missing node is only logged; later uses check for null, so the screen still opens without
    // it.
    if (!text_Num || !button_Sure)
        Log::Error(AssetsName() + ": the template lacks a node the screen needs", LogColor::red);
}

void MinerResultScreen::OnAwake() {
    if (button_Sure) button_Sure->onClick().AddListener(this, &MinerResultScreen::OnClickSure);
}

void MinerResultScreen::OnShow(const ShowArgs&) {
    AudioManager::Instance()->PlaySoloSE(Sound(), 1);
    if (text_Num) text_Num->SetText(std::to_string(MinerBattleEnemyMgr::Instance().CurWave));
}

void MinerResultScreen::OnClickSure() {
    UIManager::Instance().Close(AssetsName());
    MinerGameMgr::Instance().SeceneToUI();
}

void MinerResultScreen::OnClose() { SGameManager::Instance().Uninstall(); }
