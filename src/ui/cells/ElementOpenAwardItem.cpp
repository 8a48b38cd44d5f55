/*
 * Connects a reward list to its host's dictionary of item counts. BindList gives the list a cell
 * factory that holds only pointers, Refill rebuilds the sorted keys and restarts the list, and
 * UpdateInfo turns a row number into an item id and count. The keys passed to Refill must be the
 * vector bound earlier, or the cells would read another order than the one the row count came
 * from.
 */
#include "ui/cells/ElementOpenAwardItem.h"

#include <algorithm>
#include <string>

#include "framework/Formula.h"
#include "framework/Log.h"
#include "ui/listview/RondixTemplateSource.h"
#include "framework/MsgArgs.h"

namespace {

std::unique_ptr<ExComItemIcon> IconAt(engine::UiRect* icon) {
    return icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
}

}  // namespace

void ElementOpenAwardItem::BindList(RondixRect* list, const Dic* reward, const std::vector<int>* keys) {
    if (!list || !list->templateSource) {
        Log::Error(std::string(AssetsName) + ": the host has no reward list", LogColor::red);
        return;
    }
    list->templateSource->ExecuteTypeScript = [reward, keys] {
        return std::make_shared<ElementOpenAwardItem>(reward, keys);
    };
}

// With rewards {30: 1, 10: 5} the keys become {10, 30}, so row 0 shows item 10 with count 5. The
// keys are rebuilt even when there is no list.
void ElementOpenAwardItem::Refill(RondixRect* list, const Dic& reward, std::vector<int>& keys) {
    keys.clear();
    for (const auto& [id, count] : reward) keys.push_back(id);
    std::sort(keys.begin(), keys.end());
    if (!list) return;
    list->ClearCells();
    list->totalCount = static_cast<int>(keys.size());
    list->RefillCells(0);
}

void ElementOpenAwardItem::FindMember() {
    recTrans = Root();
    exCom_ItemIcon = IconAt(Child<engine::UiRect>("ExCom_ItemIcon"));
    text_Num = Child<engine::Text>("Text_Num");
}

void ElementOpenAwardItem::UpdateInfo(MsgArgs* args) {
    const int row = RowOf(args);
    // A row out of range returns early and leaves the cell's earlier id, count and texts as they
    // were.
    if (!rewardDic || row < 0) return;
    if (keySort) {
        if (row >= static_cast<int>(keySort->size())) return;
        ID = (*keySort)[row];
        const int* num = rewardDic->TryGet(ID);
        Num = num ? *num : 0;
    } else {
        if (row >= static_cast<int>(rewardDic->size())) return;
        auto it = std::next(rewardDic->begin(), row);
        ID = it->first;
        Num = it->second;
    }
    // The obtained-items pop-up finds the cell of an item by this name to fly it.
    if (recTrans) recTrans->gameObject()->SetName(std::to_string(ID));
    if (text_Num) text_Num->SetText(Formula::FormatNumber(Num));
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(ID);
}

void ElementOpenAwardItemActivity::FindMember() {
    recTrans = Root();
    exCom_ItemIcon = IconAt(Child<engine::UiRect>("ExCom_ItemIcon"));
    text_Num = Child<engine::Text>("Text_Num");
}
