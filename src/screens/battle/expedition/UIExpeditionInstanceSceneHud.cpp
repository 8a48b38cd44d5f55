/*
 * Connects expedition battles to the shared HUD. Each show reads the wave count and spacing from
 * the level's row before ShowBattle runs, and the countdown comes from the expedition's enemy
 * manager. Without a level or row both numbers fall to 0, replacing the last battle's.
 */
#include "screens/battle/expedition/UIExpeditionInstanceSceneHud.h"

#include "battle/modes/expedition/ExpeditionInstanceBattleEnemyMgr.h"
#include "config/ExpeditionInstanceLevelConfig.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIExpeditionInstanceSceneHud::OnShow(const ShowArgs&) {
    levelData = BattleLevel<ExpeditionInstanceLevelData>();
    const ExpeditionInstanceLevelConfig* row = levelData ? levelData->Config() : nullptr;
    AllEnemyCount = row ? row->TargetNum : 0;
    spaceTime_ = row ? row->SpaceTime : 0;
    ShowBattle();
}

float UIExpeditionInstanceSceneHud::EnemyLeftTime() const {
    return ExpeditionInstanceBattleEnemyMgr::Instance().m_curCreateEnmeyLeftTime;
}

float UIExpeditionInstanceSceneHud::WaveSpaceTime() const { return spaceTime_; }

void UIExpeditionInstanceSceneHud::EndEnemyCd() { ExpeditionInstanceBattleEnemyMgr::Instance().SetCDEnd(); }
