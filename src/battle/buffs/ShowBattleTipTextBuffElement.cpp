/*
 * Shows a floating tip over the character a buff hangs on, either once at the start or again and
 * again on the buff's tick. RealizationElement picks between the two, Update counts the time and
 * the shows, and Show finds the tip, text, icon and anchor afresh each time. The tip is held
 * weakly, so a destroyed one is noticed through the failed lock. OnRecovery leaves the tick and
 * recycles the tip if it still exists.
 */
#include "battle/buffs/ShowBattleTipTextBuffElement.h"

#include "battle/sides/BattleHouseManager.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/widgets/ExComBattleTextTip.h"
#include "battle/characters/HouseContr.h"
#include "battle/characters/PlayerContr.h"
#include "battle/buffs/BuffElementValues.h"
#include "config/BattleBuffConfig.h"
#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "ui/SpriteAtlasHelper.h"

namespace {

/// Where a tip over `host` sits: an enemy's or soldier's damage anchor, the house's HP
/// pivot or a role's HUD anchor; none for anything else.
engine::Transform* TipAnchor(CharacterContrBase* host) {
    if (auto* c = dynamic_cast<CharacterActionControl*>(host)) return c->hurtUITranRoot.get();
    if (dynamic_cast<HouseContr*>(host)) return BattleHouseManager::Instance().HouseHpPivot();
    if (auto* role = dynamic_cast<PlayerContr*>(host)) return role->HUDTrans.get();
    return nullptr;
}

}  // namespace

void ShowBattleTipTextBuffAction::RealizationElement() {
    if (data->Num == 1) {
        Show();
        RealizationElementEnd();
        return;
    }
    curNum = 0;
    curTime = 0;
    mBuffActionContr->UpdateAction.Add(this, &ShowBattleTipTextBuffAction::Update);
    hooked = true;
}

void ShowBattleTipTextBuffAction::Update() {
    // A Num of 0 ends here on the first tick with nothing shown.
    if (data->Num != -1 && curNum >= data->Num) {
        Unhook();
        RealizationElementEnd();
        return;
    }
    curTime += engine::Time::deltaTime();
    // The first show also waits for Cd. With Cd 1 and ticks of 0.25 it comes on the fifth tick, as
    // 1.0 is not above 1, and the extra time is dropped.
    if (curTime > data->Cd) {
        Show();
        ++curNum;
        curTime = 0;
    }
}

void ShowBattleTipTextBuffAction::Show() {
    std::shared_ptr<ExComBattleTextTip> tip = exCom.lock();
    if (!tip && !taken) {
        // Set before the pool is asked, so a take that yields nothing is not repeated until
        // OnRecovery clears the flag.
        taken = true;
        if (ExComBattleTextTip* made = ExComBattleTextTip::GetExComBattleTextTipByPool()) tip = made->shared_from_this();
        exCom = tip;
    }
    engine::Transform* anchor = TipAnchor(BuffElementValues::Host(HangContr()));
    if (!tip || !anchor) return;
    const BattleBuffConfig* row = BattleBuffConfig::GetConfigByID(mBuffActionContr->BuffID);
    engine::Sprite* icon = SpriteAtlasHelper::Instance().GetSprite(row ? row->Icon : std::string());
    tip->SetExCom(data->showWay, Formula::GetLanguage(data->LangId), icon, anchor);
}

void ShowBattleTipTextBuffAction::Unhook() {
    if (hooked && mBuffActionContr) mBuffActionContr->UpdateAction.Remove(this, &ShowBattleTipTextBuffAction::Update);
    hooked = false;
}

void ShowBattleTipTextBuffAction::OnRecovery() {
    Unhook();
    taken = false;
    if (auto tip = std::exchange(exCom, {}).lock()) tip->Recycle();
}
