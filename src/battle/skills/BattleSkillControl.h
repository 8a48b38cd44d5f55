#pragma once
#include <functional>
#include <memory>

#include "battle/CampTP.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class BattleSkillData;
class CharacterContrBase;

/// One running cast of a skill: it hangs on its caster, fires its launchers and ends
/// when the last launcher has ended, telling its owner through `FormRemoveSkill`.
class BattleSkillControl : public engine::Behaviour {
public:
    static constexpr const char* TypeName = "BattleSkillControl";

    /// -1 once recycled.
    int SkillConfigID = -1;
    /// The caster's level at the cast; -1 once recycled.
    int SkillLevel = -1;
    /// The level copy this cast runs.
    std::shared_ptr<BattleSkillData> SkillData;
    engine::Ref<CharacterContrBase> FromCharacter;
    CampTP CampType = CampTP::Player;
    /// Run once when the cast is recycled.
    std::function<void(BattleSkillControl*)> DestroyAcion;
    /// The owner's removal; the cast calls it when it has ended.
    std::function<void(BattleSkillControl*)> FormRemoveSkill;
    bool isDestroy = false;

    /// Stores the copy, the skill id and the level for the next start.
    virtual void IniteData(std::shared_ptr<BattleSkillData> data, int configId, int level);
    /// Starts the cast from `caster`; a gone or dead caster, or no data, ends it at once
    /// through its owner.
    virtual void StartLuancher(CharacterContrBase* caster);
    /// Asks the owner to end the cast.
    void RecoveryDestroy();
    /// Recycles the cast after its owner let it go; nothing when already recycled.
    virtual void FromCharacterRecoveryDestroy();
};
