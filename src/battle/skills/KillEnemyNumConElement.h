#pragma once
#include "battle/skills/PassiveConCommon.h"
#include "framework/MsgManager.h"

/// Holds once `Num` kills by the role (or, with `IsContentOtherKill`, by anyone of its
/// camp) have been counted since the last reset.
class KillEnemyNumConElement : public BattleElementFields<KillEnemyNumConElement, BattleNumConData> {
public:
    static constexpr const char* KindName = "KillEnemyNumConElement";
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleNumConData::Fields(self, io);
        io("IsContentOtherKill", self.IsContentOtherKill);
    }
    std::shared_ptr<BattleConActionInterface> GetAction() override;

    bool IsContentOtherKill = false;
};

class KillEnemyNumConAction : public BattleConCountBase<KillEnemyNumConAction, KillEnemyNumConElement> {
protected:
    void RealizationElement() override;
    void OnRecovery() override;

private:
    void OnCharacterDie(MsgArgs* msg);
    MsgManager::Handler Handler() { return MsgManager::MsgDelegate::Bind(this, &KillEnemyNumConAction::OnCharacterDie); }
};
