#include "battle/behaviours/BehaviourElementSlots.h"

#include "data/battledata/BattleElementRegistry.h"

void BehaviourElementSlots::Regist() {
    // Every behaviour element kind registers here by its data class name; the runtime
    // itself brings none, so until the kinds are built a graph's elements are skipped.
}
