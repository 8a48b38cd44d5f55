#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "battle/characters/CharacterActionBaseStruct.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/characters/CharacterHookList.h"
#include "battle/characters/FollowPlacement.h"
#include "engine/anim/Tween.h"
#include "engine/math/Vector3.h"
#include "framework/MsgManager.h"

namespace engine {
class BoxCollider;
class SceneObject;
class Transform;
}  // namespace engine

class ExComHurt;
class ExComSceneHP;

/// An enemy, a soldier, a trap or an other-camp character: made from a template,
/// initialised from its soldier values, then on its own every frame while the fight
/// runs: it picks a target, walks to it, casts its normal skill on a cool-down, shows an
/// HP bar and damage numbers, and when it dies plays its death, fades and goes back to
/// its pool once its casts have ended. The camps' lists live with the battle sides.
class CharacterActionControl : public CharacterContrBase {
public:
    /// The name of the component in templates.
    static constexpr const char* TypeName = "CharacterActionControl";
    static constexpr const char* NoMaxHpError = "CharacterActionControl id:{0}  最大血量为0";
    static constexpr const char* HurtVfxPath = "SceneMain/Skill/SkillVFX/Vfx_Hit";
    static constexpr const char* UnlockEnemyUI = "Prefabs/UI/MainBattle/Canvas_UnlockEnemy";
    static constexpr const char* BadDestroyError = "不正常销毁";

    CharacterActionBaseStruct soldierConfig;
    /// Carried for the behaviours; nothing here reads it.
    int FromID = 0;
    /// Where the hurt effect sits under the effect root.
    engine::Vector3 HurtVfxPos{0, 1, 0};
    /// Walk animation speed per unit of move speed.
    float moveAniBaseScale = 1;
    /// The bone of the skeleton's slot "Attack_Pose"; empty when it has none.
    std::string startposBone;
    /// Child "SkillPos": where skills start.
    engine::Ref<engine::Transform> m_skillStartTrans;
    engine::Ref<engine::SceneObject> m_HurtVfx;
    /// Seconds before the next normal skill may be cast.
    float norSkillCdDownTime = 0;
    /// Deadline in seconds lived; -1 unlimited, -2 dies on the next frame.
    float LifeTime = -1;
    /// Renames the animations `PlayAni` plays.
    std::function<std::string(const std::string&)> ReplaceAniNameFunc;
    /// Where the character was initialised.
    engine::Vector3 BirdPos;
    /// The damage numbers and the HP bar, taken from their pools at initialisation when
    /// the character has HP; gone with the battle's widgets.
    std::weak_ptr<ExComHurt> exComHurt;
    engine::Ref<engine::Transform> hurtUITranRoot;
    std::weak_ptr<ExComSceneHP> exComSceneHP;
    engine::Ref<engine::Transform> hpUITranRoot;
    bool isFristShowInScreen = false;
    /// The skill start point in the skeleton's local space.
    engine::Vector3 OrSkillPos;
    /// Runs once in place of the death animation.
    std::function<void()> CustomDieFunc;
    /// The death animation and the fade are over.
    bool isDeadAniEnd = false;
    std::shared_ptr<engine::Tween> endAplaTween;
    /// Hooks this character put on others' callbacks; all come off when it stops.
    CharacterHookList OtherHooks;

    /// A character from soldier row `soldierId`: its template spawned (pooled when the
    /// pools hold it) under `parent` at world position `pos`, named "<ID>_<instance id>",
    /// with HP and maximum HP `hp`, move speed drawn from the action row and no critical
    /// values, then initialised. Null when a row or the template is missing.
    static CharacterActionControl* Spawn(int soldierId, engine::Transform* parent, engine::Vector3 pos,
                                         std::int64_t attack, std::int64_t hp, CharacterTP kind, CampTP camp,
                                         int level, int star);

    /// Stores the soldier values, then runs the initialisation by id.
    void Inite(const CharacterActionBaseStruct& data, const CharAttr& attr, CharacterTP kind, CampTP camp, int level,
               int star);
    /// Nothing when already initialised. Raises `Inite` once the behaviours have started.
    void Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) override;
    /// Moves the character from its camp's list and layer to the new camp's and raises
    /// `ChangeCamp` [old, new]; a trap keeps its camp. Nothing when dead, or when
    /// initialised and the camp is unchanged.
    void ChangeCamp(CampTP camp) override;
    /// Damage through the defence filters (never turned into healing), or healing; HP
    /// below 1 is a death, announced with `CharacterDie` [this, attacker].
    void Attacked(std::int64_t value, CharacterContrBase* attacker, int skillId, bool isCritical,
                  bool isRebound) override;
    void ShowHPUI() override;
    /// A shield on the HP bar, unless dead.
    void ShowDefense(std::int64_t current, std::int64_t max);
    bool IsInvincible() const { return m_isInvincible; }
    void SetIsInvincible(bool on) { m_isInvincible = on; }
    /// Starting a forced move leaves the goal; ending one takes the target again and, for
    /// a character with a rest point, moves the rest point to where it stands.
    void SetIsMoveRent(bool value) override;
    /// The skill start point, moved onto the attack bone or the skeleton first.
    engine::Transform* SkillStartTrans() override;

    /// The normal skill on an opponent in reach; null when refused.
    BattleSkillControl* CreateNorSkill(int skillId, int star) override;
    /// A behaviour's skill at `star`; null when refused. Broadcasts `CreateOtherSkill`.
    BattleSkillControl* CreateOtherSkill(int skillId, int star) override;
    /// As the base, then a dead character may leave once its casts have ended.
    void RemoveNorSkill(BattleSkillControl* cast) override;
    void RemoveOtherSkill(BattleSkillControl* cast) override;

    void PlayIdleAni() override;
    void PlayWalkAni() override;
    void PlayAni(const std::string& name, bool isLoop, bool stopWalkAndIdle, float playScale,
                 std::function<void()> onComplete) override;
    void PlayDieAni() override;
    void DeadPlayEnd() override;
    /// Makes `entry` the one-shot in progress: its completion clears it, runs
    /// `otherAniComplete` and lets idle and walk resume.
    void OtherPlayEnd(engine::TrackPlay* entry);

    /// Starts the death without `CharacterDie`: the battle manager keeps the character
    /// until it is removed. Nothing when already dead.
    void RecoveryDestroy();
    /// Removes the character from the battle at once, whatever its state; its casts are
    /// recycled without `RemoveSkill`.
    void DestroyDic();
    /// Destroys every effect under the effect root but the hurt effect; nothing on a
    /// character without a hurt effect.
    void RemoveAllVfx();
    /// Opens the enemy-unlock screen once the character is in view, then unhooks itself;
    /// for `UpdateAction`.
    void OnUnlockShow();

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void FirstViewCheck();
    void TargetCheck();
    void MoveStep();
    void NorSkillTimer();
    /// The nearest of `candidates` (alive, selectable when asked, touching the box
    /// from `start` along `dir`), or null.
    template <class List>
    CharacterContrBase* Nearest(const List& candidates, engine::Vector3 start, engine::Vector3 dir, float length,
                                float width, bool needSelectable, bool needInView) const;
    bool Touches(const CharacterContrBase& c, engine::Vector3 start, engine::Vector3 dir, float length,
                 float width) const;
    /// An opponent within `MaxAttackRange` of the skill start point in x.
    bool HasOpponentInReach();
    /// A pooled cast of `skillId` for this character, on `list`, handing its end to `onEnd`.
    BattleSkillControl* StartCast(int skillId, int star, std::vector<engine::Ref<BattleSkillControl>>& list,
                                  std::function<void(BattleSkillControl*)> onEnd);

    void TakeWidgets();
    void DestroyHurtVfx();
    void ResetOnDeath();
    void AfterCleanUp();
    void ReportDeathToSide();
    void CheckRemove();
    void LeaveCampList(CampTP camp);
    void JoinCampList(CampTP camp);
    void SetCampLayer(const char* layer);
    void OnGameDeceleration(MsgArgs* args);
    void ApplyAniTimeScale();

    FollowPlacement hpBarPlacement_;
    MsgManager::Handler decelerationHandler_;
    bool listensToSpeed_ = false;
    engine::Ref<engine::BoxCollider> collider_;
    /// Handed to the resource system (pooled or destroyed) since the last initialisation.
    bool removed_ = false;
};
