#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

/// A particle effect made at the caster and left in the world.
class CreateVFXFromElement : public BattleElementFields<CreateVFXFromElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "CreateVFXFromElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("VfxPath", self.VfxPath);
        io("OffsetPos", self.OffsetPos);
        io("Dire", self.Dire);
        io("HeightRota", self.HeightRota);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    void OnChangePath();

    std::string VfxPath;
    /// From the caster's effect root.
    engine::Vector3 OffsetPos;
    /// Local Euler angles, degrees.
    engine::Vector3 Dire;
    /// The share of the caster's height added to the offset's y.
    float HeightRota = 0.5f;
};

class CreateVFXFromSkillAction : public BattleSkillActionBase<CreateVFXFromSkillAction, CreateVFXFromElement> {
public:
    engine::Ref<engine::ParticleSystem> vfx;

protected:
    void RealizationElement() override;
    /// A looping effect is released; any other finishes by itself.
    void OnStop(bool IsToNext) override;
};
