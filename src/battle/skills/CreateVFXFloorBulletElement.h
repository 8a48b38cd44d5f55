#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CharacterContrBase;

/// A particle effect on the bullet, following it unless `IsNoFloor`.
class CreateVFXFloorBulletElement : public BattleElementFields<CreateVFXFloorBulletElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "CreateVFXFloorBulletElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("VfxPath", self.VfxPath);
        io("OffsetPos", self.OffsetPos);
        io("OffsetAngle", self.OffsetAngle);
        io("OffsetSize", self.OffsetSize);
        io("IsNoFloor", self.IsNoFloor);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    void OnChangePath();

    std::string VfxPath;
    /// Local position under the bullet.
    engine::Vector3 OffsetPos;
    /// Local Euler angles, degrees.
    engine::Vector3 OffsetAngle;
    float OffsetSize = 1;
    /// The effect stays where it was made instead of following the bullet.
    bool IsNoFloor = false;
};

class CreateVFXFloorBulletSkillActon
    : public BattleSkillActionBase<CreateVFXFloorBulletSkillActon, CreateVFXFloorBulletElement> {
public:
    engine::Ref<engine::ParticleSystem> vfx;

protected:
    void RealizationElement() override;
    /// A looping effect goes at once; another is left in the world to finish.
    void OnStop(bool IsToNext) override;

private:
    void OnCasterDie(CharacterContrBase* caster);
    void Unhook();

    /// The caster whose death takes the effect away, while hooked.
    engine::Ref<CharacterContrBase> hookedCaster;
};
