#pragma once
#include "battle/skills/SelectCampElement.h"
#include "battle/skills/SelectShapeCheckSkillAction.h"
#include "data/battledata/BattleDataVector.h"
#include "engine/math/Vector2.h"

/// Selects the chosen camps inside a rectangle reaching `Hight` ahead of the bullet's
/// local point `OffSetStartPos` along its up axis, `Wide` across.
class SelectRectCheckElement : public BattleElementFields<SelectRectCheckElement, SelectCampElement> {
public:
    static constexpr const char* KindName = "SelectRectCheckElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        SelectCampElement::Fields(self, io);
        io("Wide", self.Wide);
        io("Hight", self.Hight);
        io("CheckCount", self.CheckCount);
        io("CheckSpaceTime", self.CheckSpaceTime);
        io("CheckAllTime", self.CheckAllTime);
        io("OffSetStartPos", self.OffSetStartPos);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// Whether `point` (on the plane z = 0) lies inside the area of `bullet`, whose
    /// flat position is `skillPos`.
    bool Inside(const BattleSkillBulletControl& bullet, engine::Vector3 skillPos, engine::Vector3 point) const;

    float Wide = 0;
    float Hight = 0;
    /// 1: one pass; 2 or more: that many; 0 or less: until stopped.
    int CheckCount = 1;
    float CheckSpaceTime = 0;
    /// Read from the data; nothing uses it.
    float CheckAllTime = 0;
    engine::Vector2 OffSetStartPos;
};

class SelectRectCheckSkillAction
    : public SelectShapeCheckSkillAction<SelectRectCheckSkillAction, SelectRectCheckElement> {};
