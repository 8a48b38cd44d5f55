#pragma once
#include "battle/skills/SelectAreaCheckElement.h"
#include "battle/skills/SelectShapeCheckSkillAction.h"

/// Selects the chosen camps inside a circle of `Radius` around the bullet.
class SelectCircleCheckElement : public SelectAreaCheckElement<SelectCircleCheckElement> {
public:
    static constexpr const char* KindName = "SelectCircleCheckElement";

    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// Whether `point` (on the plane z = 0) lies inside the area of `bullet`, whose
    /// flat position is `skillPos`.
    bool Inside(const BattleSkillBulletControl& bullet, engine::Vector3 skillPos, engine::Vector3 point) const;
};

class SelectCircleCheckSkillAction
    : public SelectShapeCheckSkillAction<SelectCircleCheckSkillAction, SelectCircleCheckElement> {};
