/*
 * Runs the six buttons through a battle: `Show` hooks the events, `OnSceneReadyEnd` binds the
 * roles, `Update` ticks the cooldowns and `Close` undoes it all. A cast reaches `OnCast` through
 * the callback given to each button at binding. The common countdown lives here in `curTime` and
 * is pushed to the buttons, which keep their own cooldowns themselves.
 */
#include "screens/battle/SkillButtonRow.h"

#include <algorithm>

#include "battle/sides/BattlePlayerManager.h"
#include "battle/characters/PlayerContr.h"
#include "battle/SGameManager.h"
#include "data/CommonData.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/MsgManager.h"
#include "ui/widgets/ExComParts.h"

SkillButtonRow::SkillButtonRow(engine::UiRect* rowNode,
                               const std::array<engine::UiRect*, ButtonCount>& nodes, MakeButton make)
    : row(rowNode) {
    for (int i = 0; i < ButtonCount; ++i)
        if (nodes[i]) buttons[i] = make(nodes[i]);
}

SkillButtonRow::~SkillButtonRow() { Unhook(); }

void SkillButtonRow::Show() {
    curTime = 0;
    allTime = CommonData::Instance ? CommonData::Instance->SkillCommonCd : CommonData().SkillCommonCd;
    ExComParts::Show(row, false);
    // Removing earlier hooks first keeps a second `Show` from ticking the cooldowns twice a frame.
    Unhook();
    GameDriver::Instance()->UpdateEventHandler.Add(this, &SkillButtonRow::Update);
    MsgManager::Instance().Register(BattleMsg::SceneReadyEnd,
                                    MsgManager::MsgDelegate::Bind(this, &SkillButtonRow::OnSceneReadyEnd));
}

void SkillButtonRow::Close() {
    curTime = 0;
    for (auto& b : buttons)
        if (b) b->CloseExCom();
    count = 0;
    Unhook();
}

// The destructor comes here too, so a singleton is only touched while it exists.
void SkillButtonRow::Unhook() {
    if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(this, &SkillButtonRow::Update);
    if (MsgManager::HasInstance())
        MsgManager::Instance().UnRegister(BattleMsg::SceneReadyEnd,
                                          MsgManager::MsgDelegate::Bind(this, &SkillButtonRow::OnSceneReadyEnd));
}

void SkillButtonRow::OnSceneReadyEnd(MsgArgs*) {
    ExComParts::Show(row, true);
    const auto* roles = BattlePlayerManager::Instance().PlayerList();
    // Eight roles give 6, three give 3, and no list gives 0.
    count = roles ? static_cast<int>(std::min<std::size_t>(roles->size(), ButtonCount)) : 0;
    // Goes over all six slots, so those past `count` get a null role and lose any earlier binding.
    for (int i = 0; i < ButtonCount; ++i) {
        PlayerContr* role = i < count ? (*roles)[i].get() : nullptr;
        if (buttons[i]) buttons[i]->SetExCom(i, role, [this] { OnCast(); });
    }
}

void SkillButtonRow::Update() {
    if (!SGameManager::Instance().GameIsStart) return;
    for (int i = 0; i < count; ++i)
        if (buttons[i]) buttons[i]->OnCdSelf();
    if (curTime <= 0) return;
    // Stops at 0: with 0.3 left, a frame of 0.5 gives 0, not -0.2. The buttons still receive that
    // 0 once, before the check above ends the countdown.
    curTime = std::max(0.0f, curTime - engine::Time::deltaTime());
    for (int i = 0; i < count; ++i)
        if (buttons[i]) buttons[i]->CommonCd(curTime);
}

void SkillButtonRow::OnCast() {
    // Each cast restarts the full length, whatever was left.
    curTime = allTime;
    for (int i = 0; i < count; ++i)
        if (buttons[i]) buttons[i]->SetIsComCooling(true);
}
