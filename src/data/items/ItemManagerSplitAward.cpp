/*
 * Splits whole rewards and sorts the outcome for display. The SplitAward overloads feed entries to
 * DropItemSplit with one shared result, and AddRoleItem decides there whether a card stays a card
 * or becomes fragments. The longer overloads then let PartitionAward divide that result into new
 * roles, groups to choose from and the rest.
 */
#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"

namespace NuvoFramework::Persistent {

// Gives the fragment id and the fragments per card. An unknown role gives 0 and 0, so callers test
// the id before adding.
std::pair<int, int> ItemManager::RoleFragments(int roleId) {
    const PlayerCharacterConfig* role = CharacterManager::Instance().GetRoleConfig(roleId, -1);
    return role ? std::pair{role->FragID, role->UnlockFrag} : std::pair{0, 0};
}

void ItemManager::AddRoleItem(const ItemConfig& item, int count, ItemCountDic& result) {
    const auto [fragId, perCard] = RoleFragments(item.Arg1);
    int surplus = count;
    // Looking into result as well keeps a reward to one card per role, since the role stays locked
    // while the reward is being split. Three cards at 20 fragments each give one card and 40
    // fragments.
    if (!CharacterManager::Instance().IsUnlockRole(item.Arg1) && !result.ContainsKey(item.ID)) {
        AddCount(result, item.ID, 1);
        surplus = count - 1;
    }
    if (surplus > 0 && fragId > 0) AddCount(result, fragId, surplus * perCard);
}

void ItemManager::SplitAward(const ItemCountDic& reward, int multiplier, ItemCountDic& result, bool isSplitTP4) {
    for (const auto& [id, count] : reward) DropItemSplit(id, multiplier * count, result, isSplitTP4);
}

void ItemManager::SplitAward(int id, int count, ItemCountDic& result, bool isSplitTP4) {
    DropItemSplit(id, count, result, isSplitTP4);
}

void ItemManager::SplitAward(int id, int count, ItemCountDic& result, std::vector<int>& roleList,
                             ItemCountDic& chooseAble, ItemCountDic& left, bool isSplitTP4) {
    DropItemSplit(id, count, result, isSplitTP4);
    PartitionAward(result, roleList, chooseAble, left);
}

void ItemManager::SplitAward(const ItemCountDic& reward, int multiplier, ItemCountDic& result,
                             std::vector<int>& roleList, ItemCountDic& chooseAble, ItemCountDic& left,
                             bool isSplitTP4) {
    SplitAward(reward, multiplier, result, isSplitTP4);
    PartitionAward(result, roleList, chooseAble, left);
}

// Appends to the three outputs without clearing them and leaves result as it was.
void ItemManager::PartitionAward(const ItemCountDic& result, std::vector<int>& roleList, ItemCountDic& chooseAble,
                                 ItemCountDic& left) {
    for (const auto& [id, total] : result) {
        int count = total;
        if (IsRoleItemId(id)) {
            roleList.push_back(id);
            // One card stands for the role itself; only those beyond it go on to be turned into
            // fragments.
            --count;
        }
        if (id >= CutDropID) {
            const DropItemConfig* group = DropItemConfig::GetConfigByID(id);
            // Other groups that were kept whole fall through and are listed in left under their
            // own id.
            if (group && group->Type == 6) {
                AddCount(chooseAble, id, count);
                continue;
            }
        }
        if (count <= 0) continue;
        if (IsRoleItemId(id)) {
            const ItemConfig* item = ItemConfig::GetConfigByID(id);
            const auto [fragId, perCard] = RoleFragments(item ? item->Arg1 : 0);
            if (fragId > 0) AddCount(left, fragId, count * perCard);
        } else {
            AddCount(left, id, count);
        }
    }
}

}  // namespace NuvoFramework::Persistent
