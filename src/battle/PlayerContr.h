#pragma once
#include <memory>

#include "battle/CharacterContrBase.h"
#include "data/RoleInfo.h"

class EquipmentAction;

/// One of the player's roles on the house. Roles take no damage. Their attributes from
/// the role's record, skills and equipment come with the roles' battle code.
class PlayerContr : public CharacterContrBase {
public:
    static constexpr const char* TypeName = "PlayerContr";

    const SkillBaseConfig* SkillMaxBaseConfig = nullptr;
    std::shared_ptr<BattleSkillData> SkillMaxData;
    /// Seconds left before the next normal skill may be cast.
    float norSkillCdDownTime = 0;
    /// The role's equipment skill while the battle runs.
    std::shared_ptr<EquipmentAction> equipAction;
    /// This battle's copy of the role's record.
    NuvoFramework::Persistent::RoleInfo role;

    void Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) override;
    using CharacterContrBase::CreateMaxSkill;
    /// The max skill, cast from the role's skill button; null while blocked.
    virtual BattleSkillControl* CreateMaxSkill();

    void Attacked(std::int64_t, CharacterContrBase*, int, bool, bool) override {}
    // The skeleton comes with the roles' battle code.
    void PlayIdleAni() override {}
    void PlayWalkAni() override {}
    void PlayAni(const std::string&, bool, bool, float, std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }

    /// Unless dead: reset, then the after-clean-up.
    void RecoveryDestroy();
    /// Leaves the battle: when a role leaves the line-up and when the battle ends.
    void DestroyDic();

protected:
    /// The developer overlay: the first attack seen against the current one.
    void OnImmediateGui() override;
};
