#pragma once
#include "battle/CharacterTP.h"
#include "battle/skills/PassiveConCommon.h"
#include "framework/MsgManager.h"

/// Holds once characters of the other camp whose kind lies within `TP` have started
/// their special skills `Num` times since the last reset.
class IfEnemyCreateMaxSkillConElement : public BattleElementFields<IfEnemyCreateMaxSkillConElement, BattleNumConData> {
public:
    static constexpr const char* KindName = "IfEnemyCreateMaxSkillConElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleNumConData::Fields(self, io);
        io("TP", self.TP);
    }
    IfEnemyCreateMaxSkillConElement() { Num = 1; }
    std::shared_ptr<BattleConActionInterface> GetAction() override;

    /// `CharacterTP` bits; normal enemies and enemy summons by default.
    int TP = static_cast<int>(CharacterTP::NorEnemy) | static_cast<int>(CharacterTP::EnemyCall);
};

class IfEnemyCreateMaxSkillConAction
    : public BattleConCountBase<IfEnemyCreateMaxSkillConAction, IfEnemyCreateMaxSkillConElement> {
protected:
    void RealizationElement() override;
    void OnRecovery() override;

private:
    void OnOtherSkill(MsgArgs* msg);
    MsgManager::Handler Handler() {
        return MsgManager::MsgDelegate::Bind(this, &IfEnemyCreateMaxSkillConAction::OnOtherSkill);
    }
};
