#include "screens/menu/MenuScreenSlots.h"

#include "screens/menu/UIMainMenuBtns.h"
#include "ui/UIClassRegistry.h"

void MenuScreenSlots::Regist() { UIClassRegistry::Add<UIMainMenuBtns>("", "UIMainMenuBtns"); }
