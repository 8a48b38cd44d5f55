#pragma once
#include <memory>
#include <string>

#include "battle/characters/CharacterContrBase.h"

class EquipmentAction;
class PlayerContr;
namespace NuvoFramework::Persistent {
struct RoleInfo;
}

/// Runs a role's equipment skill on the role's frame: the instance's entries (built
/// from its file on its first start), their machines and states, and the attribute
/// blackboard. The role calls `End` before it forgets the action. Main thread only.
namespace EquipmentActionRun {

/// The names the timer state publishes its progress under; every started action has them.
inline const std::string ConfigTimeName = "UpdateNSeconsEquipmentS_ConfigTime";
inline const std::string CurTimeName = "UpdateNSeconsEquipmentS_CurTime";

/// Hooks the action on the role's frame and its max-skill events, zeroes the blackboard
/// and the role's four bonus slots of the action, starts the entries unlocked for the
/// role and runs one step. A started action or a missing role is left alone.
void Start(EquipmentAction& action, PlayerContr* role);
/// Ends the entries started, unhooks and zeroes the slots; the names stay. An action
/// not started is left alone.
void End(EquipmentAction& action);
/// One step of every machine of every started entry; nothing when not started.
void Update(EquipmentAction& action);
void Pause(EquipmentAction& action);
void Resume(EquipmentAction& action);
/// The role events `WillMaxSkill` [the cast] and `WillRemoveMaxSkill`: the running max skill.
void OnSkillBegin(EquipmentAction& action, int id, const CharacterContrBase::EventArgs& args);
void OnSkillEnd(EquipmentAction& action, int id, const CharacterContrBase::EventArgs& args);

/// A stopped action of the role's own, for a role whose equipment has an action and
/// whose entry 0 is unlocked; else null.
std::shared_ptr<EquipmentAction> GetRoleAction(const NuvoFramework::Persistent::RoleInfo& role);

}  // namespace EquipmentActionRun
