#pragma once
#include "battle/modes/BattleModeSet.h"

class BattleLevelData;
class BuffActionContr;

/// The pre-battle buffs every mode built on the main battle's steps shares: which table of
/// which side a buff kind goes to before the fight, and who gets it during one. `sides`
/// names the mode's own managers; the house façade and the trap manager are shared.
namespace PreBattleBuffs {

/// The friend bonds, the house fitments and the hospital of `data`, in that order.
/// Without `withTraps` (modes that place no traps) trap buffs are dropped; with
/// `unsignedRoleKeys` (line-ups with hired roles of negative id) a random role's buffs
/// are kept under its id without the sign.
void Ready(const BattleModeSet& sides, const BattleLevelData& data, bool withTraps = true,
           bool unsignedRoleKeys = false);
/// Records a buff in the sides' tables for a battle not started yet. `ofID` -1 names no
/// single target; a random role is drawn from `data`'s line-up (null: nobody).
void Send(const BattleModeSet& sides, const BattleLevelData* data, int aBuffID, int aLevel, int aFrom, int ofID,
          bool withTraps = true, bool unsignedRoleKeys = false);
/// Gives a buff at once to the characters of the target kind that exist now. The control
/// of the last target tried, or null (always null for the house).
BuffActionContr* Give(const BattleModeSet& sides, int aBuffID, int aLevel, int aFrom, int ofID);

}  // namespace PreBattleBuffs
