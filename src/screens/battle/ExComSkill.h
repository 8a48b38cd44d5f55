#pragma once
#include <memory>

#include "screens/battle/ExComSkillCore.h"

/// The main battle's skill button, also used by the expedition's bar: the auto-battle
/// test and the task-pool code follow the running mode, the two tutorial roles get
/// their first-cast guide and every cast is reported.
class ExComSkill : public ExComSkillCore {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/ExCom_Skill";
    static const SkillButtonForm Form;

    explicit ExComSkill(engine::UiRect* root) : ExComSkillCore(root, Form) {}
    /// A button over a fresh instance of `AssetsName`; null when the template is missing.
    static std::unique_ptr<ExComSkill> CreateInstance();
};
