#pragma once
#include <string>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "framework/MsgManager.h"

/// Shows a flying coin over every enemy that dies while the step runs, and adds its
/// amount to the battle's extra coins.
class FlyCoinSkillData : public BattleElementFields<FlyCoinSkillData, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "FlyCoinSkillData";
    static constexpr const char* EffectChild = "Vfx_Skill_Shamate_AddCoin";
    static constexpr const char* TextChild = "Coin/Text_Coin";
    static constexpr const char* TweenId = "coin";
    static constexpr const char* Sound = "MC_ShamateSkill";
    static constexpr int PoolMax = 10;
    /// Item id of coins in the battle's reward table.
    static constexpr int CoinItem = 100;
    /// Unscaled seconds after which a coin is released at the latest.
    static constexpr float CoinLife = 5;

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("AddCoinPath", self.AddCoinPath);
        io("AddCoinCoefficient", self.AddCoinCoefficient);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
    void SetDataLevel(const BattleElementData& master) override;
    /// Authoring hook: drops a template-file extension from `AddCoinPath`.
    void OnChangePath();

    /// Template of the coin show, without extension.
    std::string AddCoinPath;
    /// Share of the battle's coin reward one death shows; grows with the level.
    float AddCoinCoefficient = 0;
};

class FlyCoinSkillAction : public BattleSkillActionBase<FlyCoinSkillAction, FlyCoinSkillData> {
public:
    /// The coins one death adds: the battle's coin reward times the coefficient.
    long long CoinAmount() const;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    void OnEnemyDie(MsgArgs* args);
    MsgManager::Handler DieHandler() { return MsgManager::MsgDelegate::Bind(this, &FlyCoinSkillAction::OnEnemyDie); }
};
