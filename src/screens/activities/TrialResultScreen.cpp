/*
 * Leads from a trial's result screen to what comes next: confirming closes the screen, takes the
 * battle down and then runs the step the battle's mode or level data asks for.
 */
#include "screens/activities/TrialResultScreen.h"

#include <memory>

#include "battle/BattleTP.h"
#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "battle/modes/miner/MinerGameMgr.h"
#include "framework/AudioManager.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

void TrialResultScreen::FindMember() {
    CurrentUIType() = NuvoFramework::UI::Base::UIType{};
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
    button_Confirm = ExComParts::Child<engine::Button>(RootAniTrans(), "Button_Confirm");
}

void TrialResultScreen::OnAwake() {
    if (button_Confirm) button_Confirm->onClick().AddListener(this, &TrialResultScreen::OnClickExit);
}

void TrialResultScreen::OnClose() {
    SGameManager::Instance().Uninstall();
}

void TrialResultScreen::OnClickExit() {
    SGameManager& game = SGameManager::Instance();
    // Mode and level data are read before `Uninstall`, and the shared pointer keeps the data alive
    // through it, since the step below is called on it.
    const BattleTP mode = game.CurBattleType;
    const std::shared_ptr<BattleLevelData> data = game.battleLevelData;
    UIManager::Instance().Close(AssetsName());
    // The close hook runs only once the closing animation is over, and a battle that is
    // still installed then would refuse the chain's next one: tear it down now.
    game.Uninstall();
    // The mining mode has its own way back and ignores the level's step. In other modes a missing
    // step simply ends here.
    if (mode == BattleTP::Miner)
        MinerGameMgr::Instance().SeceneToUI();
    else if (data && data->onShowExtraUI)
        data->onShowExtraUI(*data);
}

void TrialResultScreen::PlayResultSound(const std::string& sound) {
    try {
        // A sound that can't be played is logged and the result screen goes on; exceptions of
        // other types still pass through.
        AudioManager::Instance()->PlaySoloSE(sound, 1);
    } catch (const GameException& e) {
        Log::Error("TrialResultScreen: " + std::string(e.what()), LogColor::red);
    }
}
