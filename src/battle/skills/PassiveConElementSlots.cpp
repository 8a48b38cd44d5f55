/*
 * Ties each passive condition type listed here to the name that data files use for it, its own
 * `KindName`, through one call to the registry per type.
 */
#include "battle/skills/PassiveConElementSlots.h"

#include "battle/skills/CreateMaxSkillNumConElement.h"
#include "battle/skills/HouseAttackedNumConElement.h"
#include "battle/skills/IfBattleStartTimeConElement.h"
#include "battle/skills/IfEndCreateEnemyConElement.h"
#include "battle/skills/IfEnemyCreateMaxSkillConElement.h"
#include "battle/skills/IfHaveEnemyInRangeConElement.h"
#include "battle/skills/IfHouseHPLessConElement.h"
#include "battle/skills/KillEnemyNumConElement.h"
#include "data/battledata/BattleElementRegistry.h"

namespace {
// The comma fold registers the types from left to right; each needs a static `KindName`.
template <class... T>
void RegistAll() {
    (BattleElementRegistry::Regist<T>(T::KindName), ...);
}
}  // namespace

void PassiveConElementSlots::Regist() {
    // A new condition kind needs its header included above and its type added to this list, or
    // this call leaves it unregistered.
    RegistAll<CreateMaxSkillNumConElement, HouseAttackedNumConElement, IfBattleStartTimeConElement,
              IfEndCreateEnemyConElement, IfEnemyCreateMaxSkillConElement, IfHaveEnemyInRangeConElement,
              IfHouseHPLessConElement, KillEnemyNumConElement>();
}
