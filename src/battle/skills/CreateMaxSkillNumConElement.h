#pragma once
#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/PassiveConCommon.h"

/// Holds once the role has started its max skill `Num` times since the last reset.
class CreateMaxSkillNumConElement : public BattleElementFields<CreateMaxSkillNumConElement, BattleNumConData> {
public:
    static constexpr const char* KindName = "CreateMaxSkillNumConElement";
    std::shared_ptr<BattleConActionInterface> GetAction() override;
};

class CreateMaxSkillNumConAction : public BattleConCountBase<CreateMaxSkillNumConAction, CreateMaxSkillNumConElement> {
protected:
    void RealizationElement() override;
    void OnRecovery() override;

private:
    void OnMaxSkill(int id, const CharacterContrBase::EventArgs& args);
    CharacterContrBase::EnemyActionEvent::Handler Handler() {
        return CharacterContrBase::EnemyActionEvent::Bind(this, &CreateMaxSkillNumConAction::OnMaxSkill);
    }
};
