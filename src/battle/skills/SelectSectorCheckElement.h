#pragma once
#include "battle/skills/SelectAreaCheckElement.h"
#include "battle/skills/SelectShapeCheckSkillAction.h"

/// Selects the chosen camps inside a ring sector around the bullet's up axis: `Angle`
/// degrees wide, between `MinRadius` and `Radius`.
class SelectSectorCheckElement : public SelectAreaCheckElement<SelectSectorCheckElement> {
public:
    static constexpr const char* KindName = "SelectSectorCheckElement";

    template <class Self, class IO>
    static void ShapeFields(Self& self, IO& io) {
        io("Angle", self.Angle);
        io("MinRadius", self.MinRadius);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// Whether `point` (on the plane z = 0) lies inside the area of `bullet`, whose
    /// flat position is `skillPos`.
    bool Inside(const BattleSkillBulletControl& bullet, engine::Vector3 skillPos, engine::Vector3 point) const;

    float Angle = 0;
    float MinRadius = 0;
};

class SelectSectorCheckSkillAction
    : public SelectShapeCheckSkillAction<SelectSectorCheckSkillAction, SelectSectorCheckElement> {};
