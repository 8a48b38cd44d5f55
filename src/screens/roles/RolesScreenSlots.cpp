/*
 * Makes the role screens known to the screen system by handing each class to UIClassRegistry::Add
 * together with its name as a string. The template argument ties that name to a concrete type, so
 * the class headers are included here and a caller of Regist needs none of them. Regist keeps no
 * state of its own and opens no screen.
 */
#include "screens/roles/RolesScreenSlots.h"

#include "screens/roles/UIAdvancedRoleLevelChild.h"
#include "screens/roles/UIEquipmentMain.h"
#include "screens/roles/UIFriendInfo.h"
#include "screens/roles/UIHouseRoleArray.h"
#include "screens/roles/UIPassiveSkill.h"
#include "screens/roles/UIPassiveSkillAsk.h"
#include "screens/roles/UIPassiveSkillConfirm.h"
#include "screens/roles/UIRoleEquipmentUnlock.h"
#include "screens/roles/UIRoleLevelChild.h"
#include "screens/roles/UIRoleLevelChildStarup.h"
#include "screens/roles/UIRoleLevelUnlock.h"
#include "screens/roles/UIRoleRankUp.h"
#include "screens/roles/UIRoleSkillEvolutionUp.h"
#include "screens/roles/UISkillEvolution.h"
#include "screens/roles/UISkillEvolutionInfo.h"
#include "ui/core/UIClassRegistry.h"

// The compiler does not compare the string with the template argument, so the two have to be kept
// equal by hand. A new role screen class needs its own line here; UISkillEvolutionInfoNewSkill has
// one although no included header is named after it.
void RolesScreenSlots::Regist() {
    UIClassRegistry::Add<UIRoleRankUp>("", "UIRoleRankUp");
    UIClassRegistry::Add<UIRoleLevelUnlock>("", "UIRoleLevelUnlock");
    UIClassRegistry::Add<UIRoleLevelChild>("", "UIRoleLevelChild");
    UIClassRegistry::Add<UIAdvancedRoleLevelChild>("", "UIAdvancedRoleLevelChild");
    UIClassRegistry::Add<UIRoleLevelChildStarup>("", "UIRoleLevelChildStarup");
    UIClassRegistry::Add<UIFriendInfo>("", "UIFriendInfo");
    UIClassRegistry::Add<UIHouseRoleArray>("", "UIHouseRoleArray");
    UIClassRegistry::Add<UIPassiveSkill>("", "UIPassiveSkill");
    UIClassRegistry::Add<UIPassiveSkillAsk>("", "UIPassiveSkillAsk");
    UIClassRegistry::Add<UIPassiveSkillConfirm>("", "UIPassiveSkillConfirm");
    UIClassRegistry::Add<UIEquipmentMain>("", "UIEquipmentMain");
    UIClassRegistry::Add<UIRoleEquipmentUnlock>("", "UIRoleEquipmentUnlock");
    UIClassRegistry::Add<UIRoleSkillEvolutionUp>("", "UIRoleSkillEvolutionUp");
    UIClassRegistry::Add<UISkillEvolution>("", "UISkillEvolution");
    UIClassRegistry::Add<UISkillEvolutionInfo>("", "UISkillEvolutionInfo");
    UIClassRegistry::Add<UISkillEvolutionInfoNewSkill>("", "UISkillEvolutionInfoNewSkill");
}
