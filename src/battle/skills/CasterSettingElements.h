#pragma once
#include <any>
#include <vector>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"

// Elements that change a setting of the caster or of the bullet's chain, then pass on
// at once.

class CharacterContrBase;

/// Lets the caster move during the rest of the skill.
class IsSkillStopMoveSkillData : public BattleElementFields<IsSkillStopMoveSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "IsSkillStopMoveSkillData";
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class IsSkillStopMoveSkillAction : public BattleSkillActionBase<IsSkillStopMoveSkillAction, IsSkillStopMoveSkillData> {
protected:
    void RealizationElement() override;
};

/// Stops, without passing on, the bullet's first element numbered `Index`.
class RemoveActionSkillData : public BattleElementFields<RemoveActionSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "RemoveActionSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("Index", self.Index);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// A number no element of the bullet has, or its own, is reported; the removal then
    /// does what the run time does with it (nothing for a number nobody has).
    void CheckChain(const ElementPlace& place) override;
    int Index = 0;
};

class RemoveActionSkillAction : public BattleSkillActionBase<RemoveActionSkillAction, RemoveActionSkillData> {
protected:
    void RealizationElement() override;
};

/// Sets whether a running max skill blocks the caster's normal skill: to NOT `State`.
class SetMaxSkillStopNorSkillStateSkillData
    : public BattleElementFields<SetMaxSkillStopNorSkillStateSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetMaxSkillStopNorSkillStateSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("State", self.State);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    bool State = true;
};

class SetMaxSkillStopNorSkillStateSkillAction
    : public BattleSkillActionBase<SetMaxSkillStopNorSkillStateSkillAction, SetMaxSkillStopNorSkillStateSkillData> {
protected:
    void RealizationElement() override;
};

/// Until it stops, adds each living target of the caster's normal attacks to the selection.
class IfNorSkillSkillData : public BattleElementFields<IfNorSkillSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "IfNorSkillSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsReserveOld", self.IsReserveOld);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    /// Takes a target already selected out first, so that it is announced anew.
    bool IsReserveOld = false;
};

class IfNorSkillSkillAction : public BattleSkillActionBase<IfNorSkillSkillAction, IfNorSkillSkillData> {
public:
    /// The last character added.
    engine::Ref<CharacterContrBase> oldSelected;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnNorAttack(int id, const std::vector<std::any>& args);
};

/// Adds another skill's level texts to the owning skill's descriptions; does nothing in play.
class GetSkillDesSkillData : public BattleElementFields<GetSkillDesSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "GetSkillDesSkillData";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("SkillID", self.SkillID);
        io("IsUseStar", self.IsUseStar);
        io("Star", self.Star);
    }
    /// Appends the level texts of skill `SkillID` at this element's level (or at `Star`).
    /// A skill reached again through its own descriptions is a designer's error, skipped.
    void SetDataLevel(const BattleElementData& master) override;
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    int SkillID = 0;
    bool IsUseStar = true;
    int Star = 0;
};

class GetSkillDesSkillAction : public BattleSkillActionBase<GetSkillDesSkillAction, GetSkillDesSkillData> {
protected:
    void RealizationElement() override { RealizationElementEnd(); }
};
