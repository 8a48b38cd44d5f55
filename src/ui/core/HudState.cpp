/*
 * Wraps the given array as message arguments and broadcasts them under `HUDState`.
 */
#include "ui/core/HudState.h"

#include <utility>

#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

void HudState::Send(MsgArgs::Array bar) {
    MsgArgs args(std::move(bar));
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &args);
}
