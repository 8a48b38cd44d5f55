#pragma once
#include "screens/battle/ExComSkillCore.h"

/// The mining battle's skill button: the main button but for its template, the enemy
/// manager of the auto-battle test, the task-pool code 5, no tutorial roles, no events 95
/// and 122, and a cooldown cut by the role's own cooldown-cut buffs.
class ExComMinerSceneSkill : public ExComSkillCore {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Miner/ExCom_MinerSceneSkill";
    static constexpr int PoolTaskCode = 5;
    static const SkillButtonForm Form;

    explicit ExComMinerSceneSkill(engine::UiRect* root) : ExComSkillCore(root, Form) {}
};
