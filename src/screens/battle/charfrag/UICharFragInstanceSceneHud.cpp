/*
 * Supplies the shared battle HUD with this mode's numbers. Showing copies the current stage, takes
 * the enemy total from it and then starts the shared part; the countdown is read live from the
 * enemy manager, while the pause between waves comes from the copy.
 */
#include "screens/battle/charfrag/UICharFragInstanceSceneHud.h"

#include "battle/modes/charfrag/CharFragInstanceBattleEnemyMgr.h"
#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UICharFragInstanceSceneHud::OnShow(const ShowArgs&) {
    config = CharFragInstanceGameMgr::Instance().CurStageConfig;
    AllEnemyCount = config ? config->TargetNum : 0;
    ShowBattle();
}

float UICharFragInstanceSceneHud::EnemyLeftTime() const {
    return CharFragInstanceBattleEnemyMgr::Instance().m_curCreateEnmeyLeftTime;
}

// Without a stage the pause is 0, just as the enemy total is.
float UICharFragInstanceSceneHud::WaveSpaceTime() const { return config ? config->SpaceTime : 0; }

void UICharFragInstanceSceneHud::EndEnemyCd() { CharFragInstanceBattleEnemyMgr::Instance().SetCDEnd(); }
