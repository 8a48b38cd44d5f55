#pragma once
#include <vector>

#include "battle/skills/BattleSkillActionBase.h"
#include "battle/skills/OffsetVfxElement.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class CharacterContrBase;

/// When `CreateVFXOnSelectElement` makes its effects.
enum class SelectState : int {
    None = 0,          ///< on the selection at the start
    AddSelect = 1,     ///< on it and on every character selected later
    RemoveSelect = 2,  ///< on every character that leaves the selection later
};

/// A particle effect on each selected character, its offset from the character's effect
/// root. `VfxPath` is also the name of each effect made, by which a death finds it again.
class CreateVFXOnSelectElement : public OffsetVfxElement<CreateVFXOnSelectElement> {
public:
    static constexpr const char* KindName = "CreateVFXOnSelectElement";

    template <class Self, class IO>
    static void MoreFields(Self& self, IO& io) {
        io("IsSizeFloorHeight", self.IsSizeFloorHeight);
        io("HeightRota", self.HeightRota);
        io("IsFloorCharacter", self.IsFloorCharacter);
        io("IsFloorCharacterDie", self.IsFloorCharacterDie);
        io("State", self.State);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// The scale is multiplied by the character's height.
    bool IsSizeFloorHeight = false;
    /// The share of the character's height added to the offset's y.
    float HeightRota = 0.5f;
    /// The effect follows the character; otherwise it stays where it was made.
    bool IsFloorCharacter = false;
    /// With `IsFloorCharacter`: the effect goes when the character dies.
    bool IsFloorCharacterDie = false;
    /// A `SelectState`; other values make nothing.
    int State = static_cast<int>(SelectState::None);
};

class CreateVFXOnSelectSkillAction
    : public BattleSkillActionBase<CreateVFXOnSelectSkillAction, CreateVFXOnSelectElement> {
public:
    /// The looping effects made, kept across uses.
    std::vector<engine::Ref<engine::ParticleSystem>> VFXList;
    /// Whether the effect made last loops.
    bool isloop = false;

protected:
    void RealizationElement() override;
    /// Releases the looping effects, when the last one made loops.
    void OnStop(bool IsToNext) override;
    void OnRecovery() override;

private:
    void MakeEffect(CharacterContrBase* character);
    /// A character that leaves alive keeps its effect but no longer takes it away at death.
    void OnLeave(CharacterContrBase* character);
    void OnCharacterDie(CharacterContrBase* character);

    /// The characters that carry this action's death handler.
    std::vector<engine::Ref<CharacterContrBase>> hooked;
};
