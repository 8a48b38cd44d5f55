/*
 * Registers eleven manager types with DataManager, one call per type and without any condition.
 */
#include "data/PlayerManagerSlots.h"

#include "data/DataManager.h"
#include "data/AccountManager.h"
#include "data/BuffManager.h"
#include "data/CharacterManager.h"
#include "data/EquipmentManager.h"
#include "data/FriendManager.h"
#include "data/FuncRecordManager.h"
#include "data/GuideManager.h"
#include "data/IapManager.h"
#include "data/ItemManager.h"
#include "data/OpenFuncManager.h"
#include "data/SkillManager.h"

// The template argument alone names the manager, so a new type needs its header above and a line
// here; a type left out gets no slot from this function.
void PlayerManagerSlots::Regist() {
    DataManager::Regist<AccountManager>();
    DataManager::Regist<FuncRecordManager>();
    DataManager::Regist<BuffManager>();
    DataManager::Regist<CharacterManager>();
    DataManager::Regist<EquipmentManager>();
    DataManager::Regist<FriendManager>();
    DataManager::Regist<GuideManager>();
    DataManager::Regist<IapManager>();
    DataManager::Regist<ItemManager>();
    DataManager::Regist<OpenFuncManager>();
    DataManager::Regist<SkillManager>();
}
