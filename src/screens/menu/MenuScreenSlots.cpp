/*
 * Makes the menu screens known by class name, so that the screen manager can create them, and
 * answers one question for the community scene about the main menu. The answer is worked out when
 * asked, not when registered.
 */
#include "screens/menu/MenuScreenSlots.h"

#include "screens/menu/UIAchievement.h"
#include "screens/menu/UIBonusTask.h"
#include "screens/menu/UIDaliyTask.h"
#include "screens/menu/UIInstance.h"
#include "screens/menu/UIMainMenu.h"
#include "screens/menu/UIMainMenuBtns.h"
#include "screens/menu/UIMainTaskInfo.h"
#include "screens/menu/UIOpenFunc.h"
#include "screens/menu/UIWanted.h"
#include "ui/core/CommunitySceneSlots.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/core/UIManager.h"

void MenuScreenSlots::Regist() {
    UIClassRegistry::Add<UIMainMenu>("", "UIMainMenu");
    UIClassRegistry::Add<UIMainMenuBtns>("", "UIMainMenuBtns");
    UIClassRegistry::Add<UIMainTaskInfo>("", "UIMainTaskInfo");
    UIClassRegistry::Add<UIDaliyTask>("", "UIDaliyTask");
    UIClassRegistry::Add<UIBonusTask>("", "UIBonusTask");
    UIClassRegistry::Add<UIAchievement>("", "UIAchievement");
    UIClassRegistry::Add<UIOpenFunc>("", "UIOpenFunc");
    UIClassRegistry::Add<UIInstance>("", "UIInstance");
    UIClassRegistry::Add<UIWanted>("", "UIWanted");
    // The menu is looked up on each call because it may be closed or replaced in between. With no
    // main menu found the cast gives null and the answer is false.
    CommunitySceneSlots::IsCommunityBtnSortingTop() = [] {
        auto* menu = dynamic_cast<UIMainMenu*>(UIManager::Instance().GetUIByName(UIMainMenu::Path));
        return menu && menu->IsCommunityBtnSortingTop();
    };
}
