#pragma once
#include <cstdint>
#include <string>

#include "battle/CharacterContrBase.h"

/// The player's house as a battle character. Its own intake, floors and death come with
/// the house's battle code; until then it takes no damage.
class HouseContr : public CharacterContrBase {
public:
    static constexpr const char* TypeName = "HouseContr";

    /// Initialised and not reset; the house's own flag beside the base's.
    bool isInite = false;
    std::string m_HurtVfxPath = "SceneMain/Skill/SkillVFX/Vfx_Building_Hit";
    std::string m_HurtReboundVfxPath = "SceneMain/Skill/SkillVFX/Vfx_Buff_Rebound";
    /// The least a hit does after the defence reductions; the mode's house side sets it.
    std::int64_t DefensiveMin = 1;
    engine::Ref<engine::Transform> HpPivot;

    void Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) override;
    /// After the spawn buffs: with `isHpUpdate` the house starts full.
    void FirstBuffRefresh(bool isHpUpdate);
    bool IsInvincible() const { return m_isInvincible; }
    void SetIsInvincible(bool on) { m_isInvincible = on; }

    void Attacked(std::int64_t, CharacterContrBase*, int, bool, bool) override {}
    void PlayIdleAni() override {}
    void PlayWalkAni() override {}
    void PlayAni(const std::string&, bool, bool, float, std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }

    void ResetData();
    void RecoveryDestroy();
    void DestroyDic();
    void RecoveryAllObjOnAniFront();
    void RecoveryAllObjOnAniAfter();

protected:
    /// The developer overlay: the roles' first summed attack against the current sum.
    void OnImmediateGui() override;
};
