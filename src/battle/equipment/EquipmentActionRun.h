#pragma once

class EquipmentAction;
class PlayerContr;

/// Runs a role's equipment skill: the loaded action holds the file's data and whether it
/// is started; its machines and states come with the equipment-skill code, until then
/// starting and ending only flip that flag.
namespace EquipmentActionRun {
/// Hooks the action on the role's frame and its max-skill events.
void Start(EquipmentAction& action, PlayerContr* role);
/// Unhooks it; an action not started is left alone.
void End(EquipmentAction& action);
}  // namespace EquipmentActionRun
