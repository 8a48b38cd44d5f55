#pragma once
#include <memory>
#include <vector>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"

class BuffActionContr;
class CharacterContrBase;

/// Buffs every character of the bullet's selection and those who join it later, up to
/// `AddCount` a realization; can take the buff off those who leave and, at the stop,
/// off all still selected.
class AddBuffSelectElement : public BattleElementFields<AddBuffSelectElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "AddBuffSelectElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("BuffID", self.BuffID);
        io("IsFloorSelectRemove", self.IsFloorSelectRemove);
        io("IsFloorFramLevel", self.IsFloorFramLevel);
        io("BuffLevel", self.BuffLevel);
        io("AddCount", self.AddCount);
        io("IsContinueSelect", self.IsContinueSelect);
    }
    void SetDataLevel(const BattleElementData& master) override;
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    int BuffID = 0;
    /// Take the buff off a character that leaves the selection, and off all at the stop.
    bool IsFloorSelectRemove = false;
    /// Level the buff by the skill copy's level rather than `BuffLevel`.
    bool IsFloorFramLevel = false;
    int BuffLevel = 0;
    /// Most characters buffed (refusals included) in one realization; 0 or less: any.
    int AddCount = 0;
    /// Keep a character selected once its buff from this element ends.
    bool IsContinueSelect = false;
};

class AddBuffSelectSkillAction : public BattleSkillActionBase<AddBuffSelectSkillAction, AddBuffSelectElement> {
public:
    void OnSelect(CharacterContrBase* character);
    void OnRemoveSeleted(CharacterContrBase* character);
    void OnBuffDestroy(BuffActionContr* buff);
    void RemoveAll();

    /// Characters buffed, or refused, in this realization.
    int curCount = 0;
    /// The element is stopping.
    bool isRecovery = false;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void BuffOne(CharacterContrBase* character);
    bool LimitReached() const { return data->AddCount >= 1 && curCount >= data->AddCount; }
    void UnhookBuffs();

    /// The buffs whose end this action listens to.
    std::vector<std::weak_ptr<BuffActionContr>> hookedBuffs;
};
