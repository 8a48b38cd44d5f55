/*
 * Works out what a role's equipment gives from its level and the runes in its slots, and moves
 * runes between slots and the item store. The queries take a record, so they serve an owned role
 * and a battle copy alike, and tolerate a null one. SetSlotDic separates the two: both get their
 * slots changed, but only an owned record trades items, saves and reports progress. EvolutionRune
 * works on the store alone.
 */
#include <array>

#include "config/CharacterEquipmentConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/RuneConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskByPoolManager.h"

// Equipment runes: slots and entries opened by role level, the equipment level, the
// runes' attribute shares, slotting and merging.

namespace NuvoFramework::Persistent {

namespace {

// Also sizes the per-quality tally, which has one cell for each quality from 0 to 5.
constexpr int MaxRuneQuality = 5;

const RuneConfig* Rune(int runeId) {
    RuneConfig* const* rune = RuneConfig::ConfigDic().TryGet(runeId);
    return rune ? *rune : nullptr;
}

// Indexes count from 0, and one outside the list reads as not reached. With levels 10, 20 and 30,
// index 1 opens at role level 20 and stays closed at 19.
bool LevelReaches(const config::IntList& levels, int index, int roleLevel) {
    return index >= 0 && static_cast<std::size_t>(index) < levels.size() &&
           roleLevel >= levels[static_cast<std::size_t>(index)];
}

}  // namespace

// The equipment id comes from the row at the owned star, even when the caller is asking about a
// battle copy.
CharacterEquipmentConfig* CharacterManager::GetCharacterEquipmentConfig(int roleId) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!config) return nullptr;
    CharacterEquipmentConfig* const* row = CharacterEquipmentConfig::ConfigDic().TryGet(config->EquipmentID);
    return row ? *row : nullptr;
}

bool CharacterManager::IsCharacterEquipmentUnlock(const RoleInfo* info) {
    const CharacterEquipmentConfig* equipment = info ? GetCharacterEquipmentConfig(info->roleId) : nullptr;
    return equipment && info->roleLevel >= equipment->UnlockRoleLevel;
}

bool CharacterManager::IsCharacterEquipmentSlotUnlock(const RoleInfo* info, int slotIndex) {
    const CharacterEquipmentConfig* equipment = info ? GetCharacterEquipmentConfig(info->roleId) : nullptr;
    return equipment && LevelReaches(equipment->UnlockSlotRoleLevel, slotIndex, info->roleLevel);
}

bool CharacterManager::IsCharacterEquipmentEntryUnlock(const RoleInfo* info, int entryIndex) {
    const CharacterEquipmentConfig* equipment = info ? GetCharacterEquipmentConfig(info->roleId) : nullptr;
    if (!equipment || !LevelReaches(equipment->UnlockEntryRoleLevel, entryIndex, info->roleLevel)) return false;
    // An entry needs a number of runes of a minimum quality as well as the role level. For a need
    // of quality 3, count 2, runes of quality 2, 3 and 5 tally 1 + 1 = 2 from quality 3 up, so it
    // opens.
    const std::optional<config::IntPair> need = equipment->EntryRuneNeed(entryIndex);
    if (!need) return false;
    std::array<int, MaxRuneQuality + 1> byQuality{};
    for (const auto& [slot, runeId] : info->EquipSlotDic) {
        const RuneConfig* rune = Rune(runeId);
        if (rune && rune->Quality >= 0 && rune->Quality <= MaxRuneQuality) ++byQuality[static_cast<std::size_t>(rune->Quality)];
    }
    int count = 0;
    // The lower bound is clamped to 0 so that a negative quality cannot index before the tally.
    for (int q = std::max(need->first, 0); q <= MaxRuneQuality; ++q) count += byQuality[static_cast<std::size_t>(q)];
    return count >= need->second;
}

int CharacterManager::GetRuneBySlot(const RoleInfo* info, int slotIndex) {
    if (!info) return -1;
    auto it = info->EquipSlotDic.find(slotIndex);
    // A stored id below 1 counts as empty, the same as no entry.
    return it == info->EquipSlotDic.end() || it->second < 1 ? -1 : it->second;
}

int CharacterManager::GetCharacterEquipmentLevel(const RoleInfo* info) {
    if (!IsCharacterEquipmentUnlock(info)) return 0;
    // Unlocked equipment starts at level 1, and 0 means locked. Runes adding 2 and 3 levels give 1
    // + 2 + 3 = 6; an id without a table row adds nothing.
    int level = 1;
    for (const auto& [slot, runeId] : info->EquipSlotDic)
        if (const RuneConfig* rune = Rune(runeId)) level += rune->AddLevel;
    return level;
}

float CharacterManager::GetRuneAddedPerByType(const RoleInfo* info, int type) {
    if (!info) return 0.0f;
    float sum = 0.0f;
    for (const auto& [slot, runeId] : info->EquipSlotDic) {
        const RuneConfig* rune = Rune(runeId);
        // Types count from 1 while the ratios are indexed from 0. A type beyond a rune's list adds
        // nothing for that rune.
        if (rune && type >= 1 && static_cast<std::size_t>(type) <= rune->AddAttrRatio.size())
            sum += rune->AddAttrRatio[static_cast<std::size_t>(type - 1)];
    }
    return sum;
}

bool CharacterManager::SetSlotDic(RoleInfo* info, int slotIndex, int runeId) {
    if (!info || slotIndex < 0) return false;
    const CharacterEquipmentConfig* equipment = GetCharacterEquipmentConfig(info->roleId);
    if (!equipment || static_cast<std::size_t>(slotIndex) >= equipment->UnlockSlotRoleLevel.size()) return false;
    const int current = GetRuneBySlot(info, slotIndex);
    // Answered before the holding check, since a worn rune has left the store and the player may
    // hold no other.
    if (runeId != -1 && runeId == current) return true;
    const RuneConfig* rune = runeId == -1 ? nullptr : RuneConfig::GetConfigByID(runeId);
    if (runeId != -1 && !rune) return false;
    const bool owned = IsOwnedRecord(info);
    ItemManager& items = ItemManager::Instance();
    // An owned role wears only runes the player holds.
    if (owned && rune && items.Item().Item(rune->ItemID) < 1) return false;
    // Taken before the slot changes, to find the levels gained below. The refusals are all behind
    // by now, so no rune is spent on a failed call.
    const int oldLevel = GetCharacterEquipmentLevel(info);
    if (owned && rune) items.DelItem(rune->ItemID, 1, true);
    if (current >= 1) {
        if (const RuneConfig* old = Rune(current); owned && old) items.AddItem(old->ItemID, 1, true);
    }
    // Emptying removes the entry instead of storing -1.
    info->EquipSlotDic.erase(slotIndex);
    if (rune) info->EquipSlotDic[slotIndex] = runeId;
    // A battle copy stops here: its slots changed, but the store, the save and the tasks did not.
    if (!owned) return true;
    OnEquipSlotChanged();
    items.Item().SaveFlag();
    Data().SaveFlag();
    const int newLevel = GetCharacterEquipmentLevel(info);
    // Each level passed is reported by itself: going from 3 to 6 triggers 4, 5 and 6. A drop or no
    // change triggers nothing.
    for (int level = oldLevel + 1; level <= newLevel; ++level) {
        const std::vector<int> reached{1, equipment->ID, equipment->Type, level};
        AchievementManager::Instance().TriggerAchievementTask(AchievementType::EquipReachLevel, reached);
        TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::EquipReachLevel, reached);
    }
    return true;
}

int CharacterManager::EvolutionRune(int runeId, bool isAuto) {
    const RuneConfig* lower = RuneConfig::GetConfigByID(runeId);
    // The next rune is found by id plus one, so a type's runes need consecutive ids in the table;
    // the type check stops a merge from crossing into another type.
    const RuneConfig* higher = RuneConfig::GetConfigByID(runeId + 1);
    // A next rune that needs nothing cannot be counted out of the lower ones.
    if (!lower || !higher || higher->Type != lower->Type || higher->EvolutionRuneNeed < 1) return -1;
    const std::int64_t need = higher->EvolutionRuneNeed;
    ItemManager& items = ItemManager::Instance();
    const std::int64_t have = items.Item().Item(lower->ItemID);
    if (have < need) return 0;
    // With a need of 3 and 10 held, the automatic merge makes 3, uses 9 and leaves 1; a single
    // merge makes 1 and uses 3. Runes worn by owned roles are not in the store and so are not used
    // up.
    const std::int64_t made = isAuto ? have / need : 1;
    items.DelItem(lower->ItemID, made * need, true);
    items.AddItem(higher->ItemID, made, true);
    items.Item().SaveFlag();
    return static_cast<int>(made);
}

}  // namespace NuvoFramework::Persistent
