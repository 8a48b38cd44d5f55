#pragma once
#include <string>

#include "config/ConfigRow.h"

/// One mining stage: art, unlocks, card thresholds and pools, wave count and rewards.
struct MinerSatageConfig : ConfigRow<MinerSatageConfig> {
    int ID = 0;
    int StageName = 0;
    std::string BG;
    std::string Icon;
    int OneSoldierExp = 0;
    config::IntList AllExpList;
    config::IntList RogPoolID;
    int MaxWave = 0;
    int NormalDropID = 0;
    int NormalDropNum = 0;
    config::IntIntMap SpecificDropID;
    config::IntIntMap SpecificDropNum;
    config::IntList SpecificDropKey;
    int UnlockByPre = 0;
    config::IntIntMap UnlockByRole;
    int UnlockByMainStage = 0;
    int IsInstanceLevel = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// The card pool of the card choice `choice` (from 0): element `choice` of `RogPoolID`, the
    /// last element past the end; 0 without pools.
    int RogPoolFor(int choice) const;
};

extern template class ConfigRow<MinerSatageConfig>;
