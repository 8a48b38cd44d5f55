#pragma once
#include <utility>

#include "data/items/ItemManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

/// The top bar while a pack offer shows (coins, bricks, diamonds and wood, centred, with
/// their add buttons) and after it (coins, wood and diamonds).
namespace OfferTopBar {

inline void Set(MsgArgs::Array items) {
    MsgArgs bar(std::move(items));
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &bar);
}
inline void Show() { Set({4, true, ItemManager::COIN, ItemManager::BRICK, ItemManager::DIAMONDS, ItemManager::WOOD}); }
inline void Restore() { Set({4, true, ItemManager::COIN, ItemManager::WOOD, ItemManager::DIAMONDS}); }

}  // namespace OfferTopBar
