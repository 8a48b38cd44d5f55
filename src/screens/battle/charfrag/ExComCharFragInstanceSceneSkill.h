#pragma once
#include <memory>

#include "config/AchievementType.h"
#include "screens/battle/ExComSkillCore.h"

/// The character-fragment battle's skill button: the mining button but for its template,
/// the enemy manager of the auto-battle test and the task-pool code 6.
class ExComCharFragInstanceSceneSkill : public ExComSkillCore {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CharFragInstance/ExCom_Skill";
    static constexpr int PoolTaskCode = BattleModeCode::CharFragInstance;
    static const SkillButtonForm Form;

    explicit ExComCharFragInstanceSceneSkill(engine::UiRect* root) : ExComSkillCore(root, Form) {}
    /// A button over a fresh instance of `AssetsName`; null when the template is missing.
    static std::unique_ptr<ExComCharFragInstanceSceneSkill> CreateInstance();
};
