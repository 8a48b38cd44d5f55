#include "screens/battle/debuff/DebuffScreenSlots.h"

#include "screens/battle/debuff/UIDebuffInstanceScene.h"
#include "screens/battle/debuff/UIDebuffInstanceSceneHud.h"
#include "ui/UIClassRegistry.h"

void DebuffScreenSlots::Regist() {
    UIClassRegistry::Add<UIDebuffInstanceScene>("", "UIDebuffInstanceScene");
    UIClassRegistry::Add<UIDebuffInstanceSceneHud>("", "UIDebuffInstanceSceneHud");
}
