#include "screens/menu/MenuScreenSlots.h"

#include "screens/menu/UIAchievement.h"
#include "screens/menu/UIBonusTask.h"
#include "screens/menu/UIDaliyTask.h"
#include "screens/menu/UIMainMenuBtns.h"
#include "screens/menu/UIMainTaskInfo.h"
#include "ui/UIClassRegistry.h"

void MenuScreenSlots::Regist() {
    UIClassRegistry::Add<UIMainMenuBtns>("", "UIMainMenuBtns");
    UIClassRegistry::Add<UIMainTaskInfo>("", "UIMainTaskInfo");
    UIClassRegistry::Add<UIDaliyTask>("", "UIDaliyTask");
    UIClassRegistry::Add<UIBonusTask>("", "UIBonusTask");
    UIClassRegistry::Add<UIAchievement>("", "UIAchievement");
}
