/*
 * Names the columns of a mining stage row and picks the card pool for a given card choice from
 * that row's pool list.
 */
#include "config/MinerSatageConfig.h"

#include <algorithm>

const config::Fields<MinerSatageConfig::Self>& MinerSatageConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(StageName),
                                             HD_FIELD(BG),
                                             HD_FIELD(Icon),
                                             HD_FIELD(OneSoldierExp),
                                             HD_FIELD(AllExpList),
                                             HD_FIELD(RogPoolID),
                                             HD_FIELD(MaxWave),
                                             HD_FIELD(NormalDropID),
                                             HD_FIELD(NormalDropNum),
                                             HD_FIELD(SpecificDropID),
                                             HD_FIELD(SpecificDropNum),
                                             HD_FIELD(SpecificDropKey),
                                             HD_FIELD(UnlockByPre),
                                             HD_FIELD(UnlockByRole),
                                             HD_FIELD(UnlockByMainStage),
                                             HD_FIELD(IsInstanceLevel)};
    return fields;
}

int MinerSatageConfig::RogPoolFor(int choice) const {
    // A negative choice takes the first pool. It has to be caught before the cast below, where it
    // would wrap to a huge index and pick the last pool. The empty case also keeps size() - 1 from
    // wrapping.
    if (RogPoolID.empty() || choice < 0) return RogPoolID.empty() ? 0 : RogPoolID.front();
    // With pools 11 and 12, choice 0 gives 11, and choices 1 and 5 both give 12.
    return RogPoolID[std::min(static_cast<std::size_t>(choice), RogPoolID.size() - 1)];
}

template class ConfigRow<MinerSatageConfig>;
