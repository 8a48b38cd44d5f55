#pragma once
#include "battle/modes/RowBatchEnemyMgr.h"
#include "config/CharacterSkillPreviewConfig.h"
#include "framework/Singleton.h"

/// The skill preview's enemy side: the preview row's waves, at the row's speed factor;
/// its kills book nothing and its enemies take no buffs.
class SkillPreviewBattleEnemyMgr : public RowBatchEnemyMgr<CharacterSkillPreviewConfig>,
                                   public NuvoFramework::Singleton::Singleton<SkillPreviewBattleEnemyMgr> {
public:
    SkillPreviewBattleEnemyMgr() : RowBatchEnemyMgr(Rules{0, false, false, config::WaveRowKind::Stage, false}) {}

protected:
    float SpeedTimes() const override { return curStageConfig ? curStageConfig->EnemyMoveSpeedTimes : 1; }
};
