#pragma once

/// Registers every equipment state kind in the state table; once at start-up.
namespace EquipmentStateSlots {
void Regist();
}
