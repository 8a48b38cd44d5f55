/*
 * Describes a condition driven by a message instead of by polling the battle: the handler sets a
 * flag, and IsCanLauncher only reads it.
 */
#pragma once
#include "battle/skills/PassiveConCommon.h"
#include "framework/MsgManager.h"

/// Holds once the battle's last enemy batch has been created.
class IfEndCreateEnemyConElement : public BattleElementFields<IfEndCreateEnemyConElement, BattleConBaseData> {
public:
    static constexpr const char* KindName = "IfEndCreateEnemyConElement";
    std::shared_ptr<BattleConActionInterface> GetAction() override;
};

class IfEndCreateEnemyConAction : public BattleConActionBase<IfEndCreateEnemyConAction, IfEndCreateEnemyConElement> {
public:
    bool IsCanLauncher() override { return isOk; }
    // Clears the flag but leaves the handler registered, so another matching message can set it
    // again.
    void ResetCon() override { isOk = false; }

    bool isOk = false;

protected:
    void RealizationElement() override;
    void OnRecovery() override;

private:
    void OnCreateBatch(MsgArgs* msg);
    // Register and UnRegister must be given the same binding, so both build it here.
    MsgManager::Handler Handler() { return MsgManager::MsgDelegate::Bind(this, &IfEndCreateEnemyConAction::OnCreateBatch); }
};
