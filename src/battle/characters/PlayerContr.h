#pragma once
#include <functional>
#include <memory>
#include <string>

#include "battle/characters/CharacterContrBase.h"
#include "data/roles/RoleInfo.h"
#include "framework/MsgManager.h"

class EquipmentAction;

/// One of the player's roles on a floor of the house. A role never moves and takes no
/// damage: it casts its normal skill on its timer whenever an enemy is in reach, its max
/// skill when its skill button asks, and runs its passive and equipment skills from its
/// per-frame hook. The same scene object serves battle after battle: `Inite` starts a
/// battle, `RecoveryDestroy` or `DestroyDic` ends it. Main thread only.
class PlayerContr : public CharacterContrBase {
public:
    static constexpr const char* TypeName = "PlayerContr";

    const SkillBaseConfig* SkillMaxBaseConfig = nullptr;
    /// The max skill's data copied for the role's star and id.
    std::shared_ptr<BattleSkillData> SkillMaxData;
    /// Seconds left before the next normal skill may be cast.
    float norSkillCdDownTime = 0;
    /// The skeleton's bone "Attack_Pose"; empty when it has none.
    std::string startposBone;
    /// Child "SkillPos": where skills start.
    engine::Ref<engine::Transform> m_skillStartTrans;
    /// The role's equipment skill while the battle runs.
    std::shared_ptr<EquipmentAction> equipAction;
    /// This battle's copy of the role's record.
    NuvoFramework::Persistent::RoleInfo role;

    /// Nothing when already initialised. `id` is the key of the role's record in the
    /// battle's description; a negative id (a hired role) runs as its absolute value.
    /// Raises `Inite` at the end.
    void Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) override;

    /// The normal skill on an enemy in reach; null when blocked or none is in reach.
    BattleSkillControl* CreateNorSkill(int skillId, int star) override;
    using CharacterContrBase::CreateMaxSkill;
    /// The max skill, cast from the role's skill button; null while blocked. The
    /// cool-down is the button's.
    virtual BattleSkillControl* CreateMaxSkill();
    /// `WillRemoveMaxSkill`, recycled, `RemoveSkill` [its id]; the normal skill runs again
    /// once no max cast is left.
    void RemoveBigSkill(BattleSkillControl* cast) override;
    /// A change broadcasts `IsStopCreateMaxSkill` [role, blocked].
    void SetIsStopBigSkill(bool on) override;
    /// The skill start point, moved onto the attack bone first.
    engine::Transform* SkillStartTrans() override;

    void Attacked(std::int64_t, CharacterContrBase*, int, bool, bool) override {}
    void PlayIdleAni() override;
    void PlayWalkAni() override {}
    void PlayAni(const std::string& name, bool isLoop, bool stopWalkAndIdle, float playScale,
                 std::function<void()> onComplete) override;

    /// Unless dead: reset, then the after-clean-up.
    void RecoveryDestroy();
    /// Leaves the battle at once: when a role leaves the line-up and when the battle ends.
    void DestroyDic();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    /// The developer overlay: the first attack seen against the current one.
    void OnImmediateGui() override;

private:
    void IniteSkills();
    void IniteSkeleton();
    void InitePassiveSkills(const std::vector<int>& extra);
    void IniteEquipment();
    bool HasEnemyInReach() const;
    /// A pooled cast of `skillId` with its data, on `list`, handing its end to `onEnd`; not
    /// launched yet.
    BattleSkillControl* StartCast(int skillId, std::vector<engine::Ref<BattleSkillControl>>& list,
                                  std::function<void(BattleSkillControl*)> onEnd);
    void ResetRole();
    void RecycleCasts();
    void AfterCleanUp();
    void ApplyAniTimeScale();
    void OnGameDeceleration(MsgArgs* args);
    void ListenToSpeed(bool on);

    MsgManager::Handler decelerationHandler_;
    bool listensToSpeed_ = false;
};
