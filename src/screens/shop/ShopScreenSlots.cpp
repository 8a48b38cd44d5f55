#include "screens/shop/ShopScreenSlots.h"

#include "screens/shop/UINewRoleUnlock.h"
#include "ui/UIClassRegistry.h"

void ShopScreenSlots::Regist() { UIClassRegistry::Add<UINewRoleUnlock>("", "UINewRoleUnlock"); }
