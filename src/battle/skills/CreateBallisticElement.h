#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

/// A visual body carried by the bullet.
class CreateBallisticElement : public BattleElementFields<CreateBallisticElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "CreateBallisticElement";
    /// Logged after the path and before the skill id when the body does not load.
    static constexpr const char* MissingBody = "弹道路径错误技能";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("PrefabPath", self.PrefabPath);
        io("LifeTime", self.LifeTime);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    void OnChangePath();

    std::string PrefabPath;
    /// Above 0: the body is destroyed that many seconds after it was made, and outlives
    /// the step.
    float LifeTime = 0;
};

class CreateBallisticSkillAction : public BattleSkillActionBase<CreateBallisticSkillAction, CreateBallisticElement> {
public:
    engine::Ref<engine::SceneObject> m_Ballistic;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
};
