#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

// Elements that change how the caster looks: its idle and walk animations and its skin.
// The changes outlast the step.

/// Which of the caster's animations a look element replaces.
enum class CasterAni { Idle, Walk };

template <CasterAni Which>
class ChangeFromAniSkillAction;

/// Makes `AniName` (or its suffixed form) the caster's idle or walk animation.
template <CasterAni Which>
class ChangeFromAniElement : public BattleElementFields<ChangeFromAniElement<Which>, BattleSkillElementBase> {
public:
    static constexpr const char* KindName =
        Which == CasterAni::Idle ? "ChangeFromIdleAniElement" : "ChangeFromWalkAniElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("AniName", self.AniName);
        io("IsPlayNow", self.IsPlayNow);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override {
        return ChangeFromAniSkillAction<Which>::GetAction(this);
    }

    std::string AniName;
    bool IsPlayNow = false;
};
template <CasterAni Which>
class ChangeFromAniSkillAction
    : public BattleSkillActionBase<ChangeFromAniSkillAction<Which>, ChangeFromAniElement<Which>> {
protected:
    void RealizationElement() override;
};

using ChangeFromIdleAniElement = ChangeFromAniElement<CasterAni::Idle>;
using ChangeFromWalkAniElement = ChangeFromAniElement<CasterAni::Walk>;
using ChangeFromIdleAniSkillAction = ChangeFromAniSkillAction<CasterAni::Idle>;
using ChangeFromWalkAniSkillAction = ChangeFromAniSkillAction<CasterAni::Walk>;
extern template class ChangeFromAniSkillAction<CasterAni::Idle>;
extern template class ChangeFromAniSkillAction<CasterAni::Walk>;

/// Puts a skin on the caster; with `IsEndPlayDefult` its default skin comes back at stop.
class ChangeFromSkinSkillData : public BattleElementFields<ChangeFromSkinSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "ChangeFromSkinSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("SkinName", self.SkinName);
        io("IsEndPlayDefult", self.IsEndPlayDefult);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    std::string SkinName;
    bool IsEndPlayDefult = false;
};
class ChangeFromSkinSkillAction : public BattleSkillActionBase<ChangeFromSkinSkillAction, ChangeFromSkinSkillData> {
protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;
};
