/*
 * Gathers items by level without repeats, and fills a pop-up's list, or shows its empty label, for
 * one level.
 */
#include "screens/community/UIBuildGroupRankUp.h"

#include <algorithm>

namespace RankUpLists {

void AddOnce(LevelTable& table, int level, int item) {
    std::vector<int>& list = table[level];
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

void Show(RondixRect* list, const engine::Ref<engine::UiRect>& empty, const LevelTable& table, int level,
          std::vector<int>& shown) {
    const auto it = table.find(level);
    shown = it == table.end() ? std::vector<int>{} : it->second;
    ExComParts::Show(empty, shown.empty());
    // The label and `shown` are already set, even without a list.
    if (!list) return;
    list->gameObject()->SetActive(!shown.empty());
    if (shown.empty()) return;
    list->ClearCells();
    list->totalCount = static_cast<int>(shown.size());
    // `shown` must be filled before this, as the cells read their items from it by row.
    list->RefillCells(0);
}

}  // namespace RankUpLists
