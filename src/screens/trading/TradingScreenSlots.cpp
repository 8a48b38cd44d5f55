/*
 * Puts the trading screen and the sale screen into the class registry under their own class names.
 */
#include "screens/trading/TradingScreenSlots.h"

#include "screens/trading/UIQiHuoItemShell.h"
#include "screens/trading/UIQihuo.h"
#include "ui/core/UIClassRegistry.h"

void TradingScreenSlots::Regist() {
    UIClassRegistry::Add<UIQihuo>("", "UIQihuo");
    UIClassRegistry::Add<UIQiHuoItemShell>("", "UIQiHuoItemShell");
}
