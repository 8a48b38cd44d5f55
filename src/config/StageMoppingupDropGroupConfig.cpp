/*
 * Decides which drop pool a sweep uses and how many of its entries can be read. ChooseRow walks
 * the rows in file order, so the table has to list them by rising requirements. EntryCount then
 * bounds an index into the chosen row's parallel lists.
 */
#include "config/StageMoppingupDropGroupConfig.h"

#include <algorithm>

const config::Fields<StageMoppingupDropGroupConfig::Self>& StageMoppingupDropGroupConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(DropGroups), HD_FIELD(DropGroupsNumber), HD_FIELD(DropWeight), HD_FIELD(DropWeightP), HD_FIELD(DropWeightADD), HD_FIELD(DropWeightSubtr), HD_FIELD(DropWeightMin), HD_FIELD(DropWeightBack), HD_FIELD(UnlockLevel), HD_FIELD(UnlockCommunity)};
    return fields;
}

StageMoppingupDropGroupConfig* StageMoppingupDropGroupConfig::ChooseRow(int curStage, int communityLevel) {
    auto& list = ConfigList();
    if (list.empty()) return nullptr;
    StageMoppingupDropGroupConfig* chosen = list.front();
    for (auto* row : list) {
        // Strict on the stage: with rows at 100005 and 100020, stage 100020 still gets the first
        // row and 100021 the second.
        if (row->UnlockLevel >= curStage || row->UnlockCommunity > communityLevel) break;
        chosen = row;
    }
    return chosen;
}

int StageMoppingupDropGroupConfig::EntryCount() const {
    // The count list is the data's promise, not the pool's measure; a short one must not
    // let an entry read past it.
    std::size_t n = DropGroups.size();
    for (auto* list : {&DropGroupsNumber, &DropWeight, &DropWeightP, &DropWeightADD, &DropWeightSubtr, &DropWeightMin,
                       &DropWeightBack})
        n = std::min(n, list->size());
    return static_cast<int>(n);
}

template class ConfigRow<StageMoppingupDropGroupConfig>;
