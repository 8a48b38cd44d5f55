#pragma once
#include "battle/skills/SelectCampElement.h"
#include "battle/skills/SelectShapeCheckSkillAction.h"

/// Selects the chosen camps inside a ring sector around the bullet's up axis: `Angle`
/// degrees wide, between `MinRadius` and `Radius`.
class SelectSectorCheckElement : public BattleElementFields<SelectSectorCheckElement, SelectCampElement> {
public:
    static constexpr const char* KindName = "SelectSectorCheckElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        SelectCampElement::Fields(self, io);
        io("Radius", self.Radius);
        io("Angle", self.Angle);
        io("MinRadius", self.MinRadius);
        io("CheckCount", self.CheckCount);
        io("CheckSpaceTime", self.CheckSpaceTime);
        io("CheckAllTime", self.CheckAllTime);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// Whether `point` (on the plane z = 0) lies inside the area of `bullet`, whose
    /// flat position is `skillPos`.
    bool Inside(const BattleSkillBulletControl& bullet, engine::Vector3 skillPos, engine::Vector3 point) const;

    float Radius = 0;
    float Angle = 0;
    float MinRadius = 0;
    /// 1: one pass; 2 or more: that many; 0 or less: until stopped.
    int CheckCount = 1;
    float CheckSpaceTime = 0;
    /// Read from the data; nothing uses it.
    float CheckAllTime = 0;
};

class SelectSectorCheckSkillAction
    : public SelectShapeCheckSkillAction<SelectSectorCheckSkillAction, SelectSectorCheckElement> {};
