#pragma once
#include <array>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/math/Ray.h"
#include "engine/physics/Raycast2D.h"

class CharacterContrBase;

/// Replaces the selection with the first living selectable character that one of three
/// rays through the bullet meets (along its up, right and forward axes, `RayLength`
/// long and centred on it).
class SelectRayElement : public BattleElementFields<SelectRayElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SelectRayElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("RayLength", self.RayLength);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    float RayLength = 2;
};

class SelectRaySkillAction : public BattleSkillActionBase<SelectRaySkillAction, SelectRayElement> {
public:
    /// The rays and hits of the last pick, kept with the pooled action.
    std::array<engine::Ray, 3> myray{};
    std::array<engine::RayHit, 5> raycastHits{};

protected:
    void RealizationElement() override;

private:
    /// The first living selectable character among the hits of `ray`, or null.
    CharacterContrBase* FirstHit(const engine::Ray& ray, int layerMask);
};
