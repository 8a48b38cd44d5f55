/*
 * Installs a cell factory on the list's template source, then empties and refills the list.
 */
#include "ui/listview/RondixFill.h"

#include "ui/listview/RondixRect.h"

namespace RondixFill {

void Rows(RondixRect* list, int count, Fill fill, Make make) {
    if (!list || !list->templateSource) return;
    list->templateSource->ExecuteTypeScript = [fill, make] {
        std::shared_ptr<BaseScrollElement> cell = make();
        cell->OnRefresh = fill;
        return cell;
    };
    // ClearCells zeroes totalCount, so the new count has to be set after it.
    list->ClearCells();
    list->totalCount = count;
    list->RefillCells(0);
}

}  // namespace RondixFill
