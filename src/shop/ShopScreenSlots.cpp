/*
 * Registers the role-unlock screen under its class name at start-up.
 */
#include "shop/ShopScreenSlots.h"

#include "shop/UINewRoleUnlock.h"
#include "ui/UIClassRegistry.h"

void ShopScreenSlots::Regist() { UIClassRegistry::Add<UINewRoleUnlock>("", "UINewRoleUnlock"); }
