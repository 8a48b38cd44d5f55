/*
 * Holds the rows of one pass pop-up list and hands them to its cells, which call back into `Fill`
 * by row number.
 */
#include "screens/activities/PassPopRewardList.h"

#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"

void PassPopRewardList::FindList(engine::Transform* root, const std::string& path) {
    engine::UiRect* rect = ExComParts::ChildRect(root, path);
    list = rect ? rect->gameObject()->GetComponent<RondixHorizontalRect>() : nullptr;
}

void PassPopRewardList::Show(std::vector<Row> shown, bool refill) {
    // Stored before the list is touched, because refreshing or refilling binds cells that read
    // `rows`.
    rows = std::move(shown);
    if (!list) return;
    const int count = static_cast<int>(rows.size());
    // Re-binding keeps the scroll position, but works only while the count is the same; otherwise
    // the list is rebuilt from the start.
    if (!refill && list->totalCount == count) {
        list->RefreshCells();
        return;
    }
    list->ClearCells();
    list->totalCount = count;
    list->RefillCells(0);
}

std::vector<PassPopRewardList::Row> PassPopRewardList::Counts(const PassRewardItems& items) {
    std::vector<Row> out;
    for (const auto& [id, count] : items) out.push_back({id, "x" + Formula::FormatNumber(count)});
    return out;
}

void PassPopRewardList::Fill(ElementPassPopRewardCell& cell, int row) const {
    if (row < 0 || row >= static_cast<int>(rows.size())) return;
    const Row& r = rows[static_cast<std::size_t>(row)];
    cell.SetReward(r.id, r.text, clickable);
}
