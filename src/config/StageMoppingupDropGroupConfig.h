#pragma once
#include "config/ConfigRow.h"

/// A weighted pool that a sweep of a finished stage draws from; rows rise in requirements.
struct StageMoppingupDropGroupConfig : ConfigRow<StageMoppingupDropGroupConfig> {
    int ID = 0;
    config::IntList DropGroups;
    config::IntList DropGroupsNumber;
    config::IntList DropWeight;
    config::IntList DropWeightP;
    config::IntList DropWeightADD;
    config::IntList DropWeightSubtr;
    config::IntList DropWeightMin;
    config::IntList DropWeightBack;
    int UnlockLevel = 0;
    int UnlockCommunity = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The row a sweep uses: walking in file order, each row whose `UnlockLevel` lies before
    /// `curStage` and whose `UnlockCommunity` is at most `communityLevel` is chosen, and the walk
    /// stops at the first that fails; the first row when even it is locked. Null for an empty table.
    static StageMoppingupDropGroupConfig* ChooseRow(int curStage, int communityLevel);
    /// Entries of the pool: the length of the shortest of the eight lists.
    int EntryCount() const;
};

extern template class ConfigRow<StageMoppingupDropGroupConfig>;
