#pragma once
#include "battle/skills/SelectCampElement.h"
#include "battle/skills/SelectShapeCheckSkillAction.h"

/// Selects the chosen camps inside a circle of `Radius` around the bullet.
class SelectCircleCheckElement : public BattleElementFields<SelectCircleCheckElement, SelectCampElement> {
public:
    static constexpr const char* KindName = "SelectCircleCheckElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        SelectCampElement::Fields(self, io);
        io("Radius", self.Radius);
        io("CheckCount", self.CheckCount);
        io("CheckSpaceTime", self.CheckSpaceTime);
        io("CheckAllTime", self.CheckAllTime);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// Whether `point` (on the plane z = 0) lies inside the area of `bullet`, whose
    /// flat position is `skillPos`.
    bool Inside(const BattleSkillBulletControl& bullet, engine::Vector3 skillPos, engine::Vector3 point) const;

    float Radius = 0;
    /// 1: one pass; 2 or more: that many; 0 or less: until stopped.
    int CheckCount = 1;
    float CheckSpaceTime = 0;
    /// Read from the data; nothing uses it.
    float CheckAllTime = 0;
};

class SelectCircleCheckSkillAction
    : public SelectShapeCheckSkillAction<SelectCircleCheckSkillAction, SelectCircleCheckElement> {};
