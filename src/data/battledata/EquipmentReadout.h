#pragma once
#include <string>

class EquipmentAction;

/// What the skill button of a charging equipment skill (kind CHARGING) reads from the
/// blackboard: the charges "energyNum" of "energyMaxNum" and the timer's progress.
namespace EquipmentReadout {

/// Rounded to the nearest whole number, halves to even.
int Rounded(float v);
/// While charges are below the maximum, min(1, 1 - CurTime / ConfigTime), never below 0;
/// else 0 (empty). 0 as well while the timer has published no length.
float ChargingFill(const EquipmentAction& action);
/// "<charges>/<maximum>", both rounded.
std::string ChargingText(const EquipmentAction& action);
/// A tap casts only with a charge.
bool ChargingCanCast(const EquipmentAction& action);

}  // namespace EquipmentReadout
