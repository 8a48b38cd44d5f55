/*
 * Adds the mode's battle bar, its HUD and its victory and defeat screens to the class registry,
 * each under its own class name. A screen shown before this has run would have no class to be made
 * from.
 */
#include "screens/battle/debuff/DebuffScreenSlots.h"

#include "screens/battle/debuff/UIDebuffInstanceResultFail.h"
#include "screens/battle/debuff/UIDebuffInstanceResultSuccess.h"
#include "screens/battle/debuff/UIDebuffInstanceScene.h"
#include "screens/battle/debuff/UIDebuffInstanceSceneHud.h"
#include "ui/core/UIClassRegistry.h"

void DebuffScreenSlots::Regist() {
    UIClassRegistry::Add<UIDebuffInstanceScene>("", "UIDebuffInstanceScene");
    UIClassRegistry::Add<UIDebuffInstanceSceneHud>("", "UIDebuffInstanceSceneHud");
    UIClassRegistry::Add<UIDebuffInstanceResultSuccess>("", "UIDebuffInstanceResultSuccess");
    UIClassRegistry::Add<UIDebuffInstanceResultFail>("", "UIDebuffInstanceResultFail");
}
