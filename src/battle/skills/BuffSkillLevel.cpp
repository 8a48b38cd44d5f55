/*
 * Works out a buff level from an element's fields and, when `UpLanguageID` asks for it, passes
 * that level's texts on through a short-lived buff copy.
 */
#include "battle/skills/BuffSkillLevel.h"

#include "battle/characters/CharacterContrBase.h"
#include "data/account/BuffManager.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/BattleSkillElementBase.h"

namespace BuffSkillLevel {

int Level(const BattleSkillElementBase& element, bool fromSkill, int dataLevel, int buffId) {
    int level = fromSkill ? element.CurLevel : dataLevel;
    // The raise counts from `CurLevel` even when the base is `dataLevel`: data level 2, `CurLevel`
    // 3 and `UpRota` 2 give 2 + 6 = 8.
    if (element.UpRota > 0)
        level += static_cast<int>(CharacterContrBase::Round(element.UpRota * static_cast<float>(element.CurLevel)));
    if (element.UpLanguageID >= 1) {
        const BattleSkillData* skill = element.OwnerSkill();
        BuffManager& buffs = BuffManager::Instance();
        // A copy made only to read its texts goes back at once.
        if (auto copy = buffs.CopyBattleBuffData(buffId, level, skill ? skill->FromID : 0)) {
            for (const std::string& text : copy->UpDesList) element.AddUpDes(text);
            buffs.RecoveryBattleBuffData(copy);
        }
    }
    return level;
}

}  // namespace BuffSkillLevel
