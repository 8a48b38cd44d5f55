#pragma once
#include <memory>

#include "screens/battle/ExComSkillCore.h"

/// The debuff instance's skill button: the main button but for its template, the enemy
/// manager of the auto-battle test, the task-pool code 3 on every cast and the CONSTANT
/// display's progress background it looks up.
class ExComDebuffSkill : public ExComSkillCore {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DebuffInstance/ExCom_DebuffSkill";
    static constexpr int PoolTaskCode = 3;
    static const SkillButtonForm Form;

    explicit ExComDebuffSkill(engine::UiRect* root) : ExComSkillCore(root, Form) {}
    /// A button over a fresh instance of `AssetsName`; null when the template is missing.
    static std::unique_ptr<ExComDebuffSkill> CreateInstance();
};
