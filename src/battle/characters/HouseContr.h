#pragma once
#include <cstdint>
#include <string>

#include "battle/characters/CharacterContrBase.h"

namespace engine {
class SceneObject;
}

/// The player's house as a battle character: enemies hit it, buffs heal it and change its
/// maximum HP, and the battle is lost when its HP reaches 0. It never moves nor animates.
/// The mode's house side spawns, initialises and tears it down; the house dies at most
/// once per initialisation.
class HouseContr : public CharacterContrBase {
public:
    static constexpr const char* TypeName = "HouseContr";

    /// Initialised and not reset; the house's own flag beside the base's.
    bool isInite = false;
    /// The hit effect: spawned at the first initialisation, reused afterwards.
    engine::Ref<engine::SceneObject> m_HurtVfx;
    std::string m_HurtVfxPath = "SceneMain/Skill/SkillVFX/Vfx_Building_Hit";
    std::string m_HurtReboundVfxPath = "SceneMain/Skill/SkillVFX/Vfx_Buff_Rebound";
    /// Shown when the house deals damage (its rebound buffs).
    engine::Ref<engine::SceneObject> m_HurtReboundVfx;
    /// The least a hit does after the defence reductions; the mode's house side sets it.
    std::int64_t DefensiveMin = 1;
    /// Set in the template; the battle reads the house side's HP pivot instead.
    engine::Ref<engine::Transform> HpPivot;

    /// Sets the base state itself (not the base initialisation): attributes from `attr`,
    /// never moving, on the "Player" layer, its effects ready.
    void Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) override;
    /// After the spawn buffs: with `isHpUpdate` the house starts full; then
    /// `HouseMaxHpChange` either way.
    void FirstBuffRefresh(bool isHpUpdate);
    bool IsInvincible() const { return m_isInvincible; }
    void SetIsInvincible(bool on) { m_isInvincible = on; }

    /// Damage (above 0) through every defence filter, at least `DefensiveMin`; healing
    /// (below 0) up to the maximum. Ignored while the fight is not running, for 0, and at
    /// HP 0. HP below 1 loses the battle.
    void Attacked(std::int64_t aDelValue, CharacterContrBase* attacker, int aID, bool isCritica,
                  bool isRebound) override;
    /// As the base, then the rebound effect for a damaging hit.
    void AttackCharacter(std::int64_t attackedValue, CharacterContrBase* target, int aFromID, bool isCanCritica,
                         bool isRebound) override;
    /// As the base; a maximum below 1 kills the house. Each broadcasts `HouseMaxHpChange`.
    void AddMaxHP(std::int64_t aMaxHP) override;
    void AddMaxHPRota(float aMaxHPRota) override;

    void PlayIdleAni() override {}
    void PlayWalkAni() override {}
    void PlayAni(const std::string&, bool, bool, float, std::function<void()>) override {}

    /// Dead, not initialised, buffs ended, `DieCallBack` run once and cleared.
    void ResetData();
    /// Unless dead: reset, not invincible, hidden.
    void RecoveryDestroy();
    void DestroyDic();
    void RecoveryAllObjOnAniFront();
    void RecoveryAllObjOnAniAfter();

protected:
    void Awake() override;
    /// Effects hide themselves once they have played.
    void Update() override;
    /// The developer overlay: the roles' first summed attack against the current sum.
    void OnImmediateGui() override;

private:
    /// HP 0 and the battle lost, once per initialisation.
    void Die();
    void BroadcastMaxHpChange();
    /// Hidden, then shown and played from the start.
    static void Replay(engine::SceneObject* vfx);

    bool hasDied_ = false;
};
