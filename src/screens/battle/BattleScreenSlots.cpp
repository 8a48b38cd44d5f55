#include "screens/battle/BattleScreenSlots.h"

#include "screens/battle/UILevelChild.h"
#include "ui/UIClassRegistry.h"

void BattleScreenSlots::Regist() { UIClassRegistry::Add<UILevelChild>("", "UILevelChild"); }
