#pragma once

class BattleSkillElementBase;

namespace BuffSkillLevel {

/// The buff level a buff-giving skill element stores when its skill copy is levelled:
/// the copy's level when `fromSkill`, otherwise `dataLevel` (the loaded element's),
/// raised by R(`UpRota` x level) when `UpRota` is above 0. With `UpLanguageID` the
/// buff's level texts at that level are appended to the skill's.
int Level(const BattleSkillElementBase& element, bool fromSkill, int dataLevel, int buffId);

}  // namespace BuffSkillLevel
