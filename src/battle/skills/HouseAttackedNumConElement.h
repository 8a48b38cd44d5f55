#pragma once
#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/PassiveConCommon.h"

/// Holds once the house has been hurt `Num` times since the last reset.
class HouseAttackedNumConElement : public BattleElementFields<HouseAttackedNumConElement, BattleNumConData> {
public:
    static constexpr const char* KindName = "HouseAttackedNumConElement";
    std::shared_ptr<BattleConActionInterface> GetAction() override;
};

class HouseAttackedNumConAction : public BattleConCountBase<HouseAttackedNumConAction, HouseAttackedNumConElement> {
protected:
    void RealizationElement() override;
    void OnRecovery() override;

private:
    void OnHurted(int id, const CharacterContrBase::EventArgs& args);
    CharacterContrBase::EnemyActionEvent::Handler Handler() {
        return CharacterContrBase::EnemyActionEvent::Bind(this, &HouseAttackedNumConAction::OnHurted);
    }
    /// The house listened to, so that the end unhooks from the same one.
    engine::Ref<CharacterContrBase> house;
};
