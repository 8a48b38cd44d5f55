/*
 * Keeps the player's item counts in one record and announces grants and spends. Credits run from
 * AddItem through CreditItem, which stores the new count before it feeds the statistics,
 * achievement and pool-task counters and then the listeners. Spends go through DelItem, which
 * feeds fewer of them. Listeners sit in a map by item id and are reached through CallListeners.
 * The icon methods turn an item row into a sprite name and ask IconSprites for it.
 */
#include "data/items/ItemManager.h"

#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/account/OpenFuncManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/ui/Image.h"
#include "platform/SDKHelper.h"
#include "platform/StatisticSources.h"

namespace NuvoFramework::Persistent {

void ItemManager::Install() {
    StatisticSources::Instance().ItemNum = [](int id) -> std::int64_t { return ItemManager::Instance().Item().Item(id); };
}

void ItemManager::Uninstall() { _needBroadcastItem.clear(); }

// SetItem replaces and does not add: a default of 800 for an id the constructor gave 500 ends as
// 800, not 1300. Ids outside the defaults keep the constructor's count, and so does the whole
// record when there is no CommonData instance.
void ItemManager::FirstIniteData() {
    if (CommonData::Instance)
        for (const auto& [id, count] : CommonData::Instance->DefuatItem) {
            // A role card among them is a role of the new account, not a count.
            const ItemConfig* config = ItemConfig::GetConfigByID(id);
            if (config && config->Type == CharacterManager::RoleCardItemType) continue;
            Item().SetItem(id, count);
        }
    Item().SaveFlag();
}

ItemLocalData& ItemManager::Item() {
    // Created on first use when no record is held, so callers get the starting counts and never a
    // null record.
    if (!_localData) _localData = std::make_shared<ItemLocalData>();
    return *_localData;
}

std::vector<ItemIDNum> ItemManager::Runes() {
    std::vector<ItemIDNum> runes;
    for (const auto& [id, count] : Item().item) {
        ItemConfig* const* row = ItemConfig::ConfigDic().TryGet(id);
        if (row && (*row)->Type == 2) runes.push_back({id, static_cast<int>(count)});
    }
    return runes;
}

void ItemManager::CreditItem(int id, std::int64_t num, bool isSenderEvent) {
    const std::int64_t count = Item().Item(id) + num;
    Item().SetItem(id, count);
    const ItemConfig* config = ItemConfig::GetConfigByID(id);
    // An id without a row is counted but feeds no counter: the designers' error is logged.
    if (!config) return;
    const int n = static_cast<int>(num);
    // The statistics take the new total and the change: 20 credited on top of 500 passes 520 and
    // 20. The two task triggers below take the change alone.
    LogicStatiscManager::Instance().Trigger(StatiscTP::ItemNum, id, config->Type, static_cast<int>(count), n);
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::GetItem, {n, id});
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::GetItem, {n, id});
    SDKHelper::Instance().Dot(DotID::CurrentItem, {id, count});
    if (isSenderEvent) CallListeners(id, n);
}

void ItemManager::AddItem(int id, std::int64_t num, bool isSenderEvent) {
    if (id < CutDropID) {
        CreditItem(id, num, isSenderEvent);
    } else {
        // Each call expands into its own dictionary: a listener may credit a drop group
        // while this one is being credited.
        ItemCountDic drops;
        DropItemSplit(id, static_cast<int>(num), drops, true);
        // Listeners hear of the ids the group yielded, each with its own count, not of the group's
        // id.
        for (const auto& [dropId, count] : drops) CreditItem(dropId, count, isSenderEvent);
    }
    Item().SaveFlag();
}

void ItemManager::DelItem(int id, std::int64_t num, bool isSenderEvent) {
    const std::int64_t left = Item().Item(id) - num;
    // A refused spend leaves before the first write, so no task, statistic or listener sees it,
    // and the caller gets no sign of it.
    if (left < 0) return;
    Item().SetItem(id, left);
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::DelItem, {static_cast<int>(num), id});
    SDKHelper::Instance().Dot(DotID::CurrentItem, {id, left});
    if (isSenderEvent) CallListeners(id, static_cast<int>(-num));
}

void ItemManager::ChangeItem(int id, std::int64_t num, bool isSenderEvent) {
    // A change of -5 reaches DelItem as 5 and the listeners as -5. A change of 0 also takes the
    // spend path: the amount stays the same, but an id without an entry gains one at 0.
    if (num < 1) DelItem(id, -num, isSenderEvent);
    else AddItem(id, num, isSenderEvent);
    Item().SaveFlag();
}

void ItemManager::AddItemListener(int id, const ItemListener::Handler& listener) {
    auto& entry = _needBroadcastItem[id];
    if (!entry) entry = std::make_shared<ItemListener>();
    entry->Add(listener);
}

void ItemManager::RemoveItemListener(int id, const ItemListener::Handler& listener) {
    if (auto it = _needBroadcastItem.find(id); it != _needBroadcastItem.end()) it->second->Remove(listener);
}

void ItemManager::AddAllItemListener(const ItemListener::Handler& listener) {
    // The handler is added once per item id, and each call carries the id that changed. Removing
    // it takes the matching walk in RemoveAllItemListener.
    for (const ItemConfig* row : ItemConfig::ConfigList()) AddItemListener(row->ID, listener);
}

void ItemManager::RemoveAllItemListener(const ItemListener::Handler& listener) {
    for (const ItemConfig* row : ItemConfig::ConfigList()) RemoveItemListener(row->ID, listener);
}

void ItemManager::BroadcastItem(int id, int num) { CallListeners(id, num); }

void ItemManager::CallListeners(int id, int num) {
    auto it = _needBroadcastItem.find(id);
    // An entry can outlive its last handler, because RemoveItemListener leaves the emptied list in
    // the map.
    if (it == _needBroadcastItem.end() || !it->second->HasSubscribers()) return;
    // This copy is the second reference that keeps the list alive if a handler clears the map
    // during Invoke.
    const std::shared_ptr<ItemListener> listeners = it->second;
    listeners->Invoke(id, num);
}

bool ItemManager::IsNewItem(const ItemConfig& config) {
    if (config.IsRoleItem()) return CharacterManager::Instance().IsUnlockRole(config.Arg1);
    return Item().item.ContainsKey(config.ID);
}

bool ItemManager::IsNewItem(int id) {
    const ItemConfig* config = ItemConfig::GetConfigByID(id);
    return config ? IsNewItem(*config) : Item().item.ContainsKey(id);
}

bool ItemManager::BeoverdueCheck(int id) {
    const ItemConfig* config = ItemConfig::GetConfigByID(id);
    if (config && config->IsRoleItem()) {
        const PlayerCharacterConfig* role = CharacterManager::Instance().GetRoleConfig(config->Arg1, -1);
        // A FuncOpenOld of 0 or less names no feature to test, so the answer falls through to
        // IsNewItem.
        if (role && role->FuncOpenOld > 0 && OpenFuncManager::Instance().IsFuncOpen(role->FuncOpenOld)) return true;
    }
    return IsNewItem(id);
}

engine::Sprite* ItemManager::GetItemIconSpirte(int id) {
    const ItemConfig* config = ItemConfig::GetConfigByID(id);
    if (!config) return nullptr;
    std::string name = config->Icon;
    if (config->Type == 1) {
        CharacterManager& roles = CharacterManager::Instance();
        // The name is worked out on each call: an icon "A" becomes "A_Equipment" once the role's
        // equipment entry 0 is unlocked. A screen that is already showing the item has to set its
        // icon again to pick that up.
        if (roles.IsCharacterEquipmentEntryUnlock(roles.GetRoleInfo(config->Arg1), 0)) name += "_Equipment";
    }
    return IconSprites::Get(name);
}

void ItemManager::SetIcon(int id, engine::Image* image) {
    if (!image) return;
    if (id == SWEEPS) IconSprites::SetByLang(image, "Common_icon_Ticket1");
    else image->SetOverrideSprite(GetItemIconSpirte(id));
}

void ItemManager::SetItemIcon(const ItemConfig& config, engine::Image* image) { SetIcon(config.ID, image); }
void ItemManager::SetItemIcon(const ItemConfigData& config, engine::Image* image) { SetIcon(config.ID, image); }

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::ItemManager);
