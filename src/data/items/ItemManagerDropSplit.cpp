/*
 * Turns an item or drop group id and a count into concrete counts added to a result. DropItemSplit
 * settles items, role cards and groups that stay whole; ExpandGroup filters and draws the
 * positions of other groups and sends each content back to DropItemSplit. Filtering recurses as
 * well, because a nested group is available only if IsHaveItem finds something in it. Both
 * recursions share one nesting counter. Positions rather than ids are passed around, since the
 * lists of a group run in parallel.
 */
#include <string>

#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/community/WoodshedManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/math/Random.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

namespace {

// A list that is short or empty reads as 0, so a missing weight weighs nothing and a missing level
// step gives no bonus.
int At(const config::IntList& list, std::size_t p) { return p < list.size() ? list[p] : 0; }

// A group that holds itself, directly or not, would never end.
int nesting = 0;
// Sixteen levels may be open at once, splitting and availability checks counted together; the next
// one is refused.
constexpr int MaxNesting = 16;

// Lowers the counter on every way out of a scope. A copy would lower it without having raised it,
// so copying is disabled.
struct Nest {
    Nest() { ++nesting; }
    ~Nest() { --nesting; }
    Nest(const Nest&) = delete;
    Nest& operator=(const Nest&) = delete;
};

bool TooDeep(int id) {
    if (nesting < MaxNesting) return false;
    Log::Error("DropItemConfig " + std::to_string(id) + ": drop groups nest too deep", LogColor::red);
    return true;
}

// r from 0 to the total inclusive; the first running sum that reaches r wins.
std::size_t DrawPosition(const DropItemConfig& group, const std::vector<int>& candidates, int total) {
    if (group.Weight.empty()) return static_cast<std::size_t>(engine::Random::Range(0, int(candidates.size())));
    // Weights 1;1;1 give a total of 3 and r from 0 to 3: 0 and 1 take the first, 2 the second, 3
    // the third. When all weights are 0, r is 0 and the first wins.
    const int r = engine::Random::Range(0, total + 1);
    int running = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // The weight is looked up by the position in the group, while the returned index is the
        // place within candidates.
        running += At(group.Weight, std::size_t(candidates[i]));
        if (running >= r) return i;
    }
    return 0;
}

}  // namespace

// Adds to result and never clears it, so several calls can build up one reward. An item id without
// a config row is still added as it is.
void ItemManager::DropItemSplit(int id, int count, ItemCountDic& result, bool isSplitTP4) {
    if (id < CutDropID) {
        const ItemConfig* item = ItemConfig::GetConfigByID(id);
        if (item && !OpenFuncManager::Instance().IsFuncOpen(item->OpenFuncID)) return;
        if (item && item->CountsAs() == ItemConfig::Kind::RoleCard) AddRoleItem(*item, count, result);
        else AddCount(result, id, count);
        return;
    }
    const DropItemConfig* group = DropItemConfig::GetConfigByID(id);
    if (!group) {
        Log::Error("DropItemConfig " + std::to_string(id) + " not found", LogColor::red);
        return;
    }
    // Decided before any feature check and regardless of isSplitTP4: the player has yet to choose,
    // so the group itself is the result.
    if (group->Type == 6) {
        AddCount(result, id, count);
        return;
    }
    if (group->Type == 4 && !isSplitTP4) {
        if (OpenFuncManager::Instance().IsFuncOpen(group->OpenFuncID)) AddCount(result, id, count);
        return;
    }
    // The depth is tested before Nest raises it; nest then lives until the whole expansion below
    // has returned.
    if (TooDeep(id)) return;
    Nest nest;
    ExpandGroup(*group, count, result, isSplitTP4);
}

// Draws once however large count is: count multiplies the amounts, so three of a group give one
// draw with tripled contents.
void ItemManager::ExpandGroup(const DropItemConfig& group, int count, ItemCountDic& result, bool isSplitTP4) {
    group.CheckLists();
    std::vector<int> candidates = Fliter(group, -1);
    // When nothing new is left, anything open may drop.
    if (candidates.empty() && group.Filter.size() == 1 && group.Filter[0] == 2) candidates = Fliter(group, 0);
    const std::string head = "策划！！！DropItemConfig" + std::to_string(group.ID);
    if (candidates.empty()) {
        Log::Error(head + "配置Content1所有ID都没有解锁!!此掉落为空", LogColor::red);
        return;
    }
    if (int(group.Content1.size()) < group.RondomNum) Log::Error("策划！！！ItemGroup配置Content1数量比要取的数量RondomNum少!!", LogColor::red);

    std::vector<int> chosen;
    const int k = std::min(group.RondomNum, int(candidates.size()));
    // RondomNum 0 means every candidate. If it exceeds the number of candidates, the draws below
    // still run and end up taking them all.
    if (k < 1 || group.RondomNum == int(candidates.size())) {
        chosen = candidates;
    } else {
        int total = 0;
        for (int p : candidates) total += At(group.Weight, std::size_t(p));
        for (int i = 0; i < k; ++i) {
            const std::size_t taken = DrawPosition(group, candidates, total);
            chosen.push_back(candidates[taken]);
            // Must come before the erase, after which the same index would name another candidate.
            total -= At(group.Weight, std::size_t(candidates[taken]));
            candidates.erase(candidates.begin() + std::ptrdiff_t(taken));
        }
    }

    ItemCountDic drawn;
    for (int p : chosen) {
        const auto pos = std::size_t(p);
        // A position without a count (already logged) yields nothing.
        if (pos >= group.Content2.size()) continue;
        const int contentId = group.Content1[pos];
        int amount = count * At(group.Content2, pos);
        // The bonus is not multiplied by count. With step 5 and LevelUp2 3, level 12 gives 12 / 5
        // = 2 steps, so 6 more. Testing step > 0 also keeps the division from meeting zero.
        if (const int step = At(group.LevelUp1, pos); step > 0) {
            const int level = contentId == WOOD ? WoodshedManager::Instance().Level() : MainLevelManager::Instance().LevelNum();
            amount += level / step * At(group.LevelUp2, pos);
        }
        AddCount(drawn, contentId, amount);
    }
    for (const auto& [contentId, amount] : drawn) DropItemSplit(contentId, amount, result, isSplitTP4);
}

// Returns positions in Content1. A filter of -1 applies each position's own code; any other value
// replaces them all, and 0 asks only that the content be open.
std::vector<int> ItemManager::Fliter(const DropItemConfig& group, int filter) {
    std::vector<int> positions;
    positions.reserve(5);
    for (std::size_t p = 0; p < group.Content1.size(); ++p)
        if (IsPositionAvailable(group, p, filter)) positions.push_back(int(p));
    return positions;
}

// An unknown group, or one nested too deep, counts as having nothing, which makes groups that hold
// each other unavailable. The group's own filter codes are used, even if the caller was checking
// with 0.
bool ItemManager::IsHaveItem(int groupId) {
    const DropItemConfig* group = DropItemConfig::GetConfigByID(groupId);
    if (!group || TooDeep(groupId)) return false;
    Nest nest;
    for (std::size_t p = 0; p < group->Content1.size(); ++p)
        if (IsPositionAvailable(*group, p, -1)) return true;
    return false;
}

bool ItemManager::IsPositionAvailable(const DropItemConfig& group, std::size_t p, int filter) {
    const int contentId = group.Content1[p];
    if (contentId >= CutDropID) {
        const DropItemConfig* nested = DropItemConfig::GetConfigByID(contentId);
        return nested && OpenFuncManager::Instance().IsFuncOpen(nested->OpenFuncID) && IsHaveItem(contentId);
    }
    const ItemConfig* item = ItemConfig::GetConfigByID(contentId);
    if (item && !OpenFuncManager::Instance().IsFuncOpen(item->OpenFuncID)) return false;
    const int value = filter != -1 ? filter : group.FilterCodeAt(p);
    if (value <= 0) return true;
    // Without a config row there is nothing to test, so such an item passes only where no filter
    // applies.
    if (!item) return false;
    return PassesFilter(*item, value);
}

// Code 2 accepts items for which IsNewItem is false; in the tests that is the item not held, while
// held ones are turned away. Code 3 restricts role items only. An unknown code rejects everything.
bool ItemManager::PassesFilter(const ItemConfig& item, int value) {
    switch (value) {
        case 1: return IsNewItem(item) || BeoverdueCheck(item.ID);
        case 2: return !IsNewItem(item);
        case 3: return !item.IsRoleItem() || ZarnetActivityManager::Instance().HasParticipateCharActivity(item.Arg1);
        default: return false;
    }
}

}  // namespace NuvoFramework::Persistent
