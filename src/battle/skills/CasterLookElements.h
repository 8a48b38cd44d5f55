#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

// Elements that change how the caster looks: its idle and walk animations and its skin.
// The changes outlast the step.

/// Makes `AniName` (or its suffixed form) the caster's idle animation.
class ChangeFromIdleAniElement : public BattleElementFields<ChangeFromIdleAniElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "ChangeFromIdleAniElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("AniName", self.AniName);
        io("IsPlayNow", self.IsPlayNow);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    std::string AniName;
    bool IsPlayNow = false;
};
class ChangeFromIdleAniSkillAction
    : public BattleSkillActionBase<ChangeFromIdleAniSkillAction, ChangeFromIdleAniElement> {
protected:
    void RealizationElement() override;
};

/// Makes `AniName` (or its suffixed form) the caster's walk animation.
class ChangeFromWalkAniElement : public BattleElementFields<ChangeFromWalkAniElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "ChangeFromWalkAniElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("AniName", self.AniName);
        io("IsPlayNow", self.IsPlayNow);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    std::string AniName;
    bool IsPlayNow = false;
};
class ChangeFromWalkAniSkillAction
    : public BattleSkillActionBase<ChangeFromWalkAniSkillAction, ChangeFromWalkAniElement> {
protected:
    void RealizationElement() override;
};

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
