#pragma once
#include <functional>

#include "engine/core/Component.h"

/// One running cast of a skill. Its launchers, bullets and pooling come with the skill
/// runtime; characters only list casts, hear their end and hand them back.
class BattleSkillControl : public engine::Behaviour {
public:
    static constexpr const char* TypeName = "BattleSkillControl";

    /// -1 once recycled.
    int SkillConfigID = -1;
    /// The owner's removal; the cast calls it when it has ended.
    std::function<void(BattleSkillControl*)> FormRemoveSkill;
    bool isDestroy = false;

    /// Recycles the cast after its owner let it go; nothing when already recycled.
    virtual void FromCharacterRecoveryDestroy();
};
