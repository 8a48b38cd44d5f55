#pragma once
#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/Ref.h"

class CharacterContrBase;

/// Puts the bullet on the hit point of a selected character: once, when one is selected
/// (waiting for the first to join otherwise), or every frame, switching to the first
/// selected one when the followed character leaves the selection.
class SetPosOfSelectSkillData : public BattleElementFields<SetPosOfSelectSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "SetPosOfSelectSkillData";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("IsFloorSelectChange", self.IsFloorSelectChange);
        io("ForbidX", self.ForbidX);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Follow every frame.
    bool IsFloorSelectChange = false;
    /// Keep the bullet's own x.
    bool ForbidX = false;
};

class SetPosOfSelectSkillAction : public BattleSkillActionBase<SetPosOfSelectSkillAction, SetPosOfSelectSkillData> {
public:
    void SetPos();
    void OnSelect(CharacterContrBase* character);

    engine::Ref<CharacterContrBase> selectedContr;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void Place(const CharacterContrBase& character);
    void Unhook();
};
