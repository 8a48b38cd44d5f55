#include "config/DropItemConfig.h"
#include "config/ItemConfig.h"
#include "data/ItemManager.h"
#include "data/OpenFuncManager.h"
#include "framework/Log.h"

// Drop-group expansion as far as the item store needs it: an item of an open feature
// is taken as it is; a group yields every entry, each count times the group's, with
// nested groups expanded. Weighted draws, progress bonuses, filters and role items come
// with the award flow.

namespace NuvoFramework::Persistent {

void ItemManager::DropItemSplit(int id, int count, ItemCountDic& result, bool isSplitTP4) {
    auto add = [&result](int key, int n) {
        if (int* held = result.TryGet(key)) *held += n;
        else result.Add(key, n);
    };
    if (id < CutDropID) {
        const ItemConfig* item = ItemConfig::GetConfigByID(id);
        if (item && !OpenFuncManager::Instance().IsFuncOpen(item->OpenFuncID)) return;
        add(id, count);
        return;
    }
    const DropItemConfig* group = DropItemConfig::GetConfigByID(id);
    if (!group) return;
    // A group that holds itself, directly or not, would never end.
    static int depth = 0;
    if (depth >= 16) {
        Log::Error("DropItemConfig " + std::to_string(id) + ": drop groups nest too deep", LogColor::red);
        return;
    }
    struct Nest {
        Nest() { ++depth; }
        ~Nest() { --depth; }
    } nest;
    if (group->Type == 6 || (group->Type == 4 && !isSplitTP4)) {
        if (group->Type == 6 || OpenFuncManager::Instance().IsFuncOpen(group->OpenFuncID)) add(id, count);
        return;
    }
    group->CheckLists();
    const std::size_t n = std::min(group->Content1.size(), group->Content2.size());
    for (std::size_t p = 0; p < n; ++p) DropItemSplit(group->Content1[p], count * group->Content2[p], result, isSplitTP4);
}

}  // namespace NuvoFramework::Persistent
