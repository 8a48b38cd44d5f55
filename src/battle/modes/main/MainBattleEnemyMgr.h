#pragma once
#include "battle/modes/RowBatchEnemyMgr.h"
#include "config/StageConfig.h"
#include "framework/Singleton.h"

/// The main stages' enemy side: the stage row's waves; kills also count toward the stage
/// chests and the wanted tasks.
class MainBattleEnemyMgr : public RowBatchEnemyMgr<StageConfig>,
                           public NuvoFramework::Singleton::Singleton<MainBattleEnemyMgr> {
public:
    MainBattleEnemyMgr();
    using BatchEnemyMgr::DebugKillAllEnemy;
};
