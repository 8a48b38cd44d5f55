#include "battle/skills/SkillElementSlots.h"

#include "battle/skills/DelayTimeDestroyElemet.h"
#include "data/battledata/BattleElementRegistry.h"

void SkillElementSlots::Regist() {
    BattleElementRegistry::Regist<DelayTimeDestroyElemet>(DelayTimeDestroyElemet::KindName);
}
