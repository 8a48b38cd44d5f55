#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "battle/skills/OffsetVfxElement.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CharacterContrBase;

/// A particle effect on the bullet, following it unless `IsNoFloor`.
/// Its offset is under the bullet.
class CreateVFXFloorBulletElement : public OffsetVfxElement<CreateVFXFloorBulletElement> {
public:
    static constexpr const char* KindName = "CreateVFXFloorBulletElement";

    template <class Self, class IO>
    static void MoreFields(Self& self, IO& io) {
        io("IsNoFloor", self.IsNoFloor);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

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
