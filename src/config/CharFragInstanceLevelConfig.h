#pragma once
#include <string>
#include <vector>

#include "config/ConfigRow.h"
#include "config/EnemyWaveColumns.h"

namespace config {

/// One extra-reward condition of a fragment level: `amount` more fragments when the player
/// owns at least `count` roles of the level's quality at level `level` or more.
struct ExtraRewardCondition {
    int level = 0;
    int count = 0;
    int amount = 0;
    bool operator==(const ExtraRewardCondition&) const = default;
};

}  // namespace config

/// One level of the character-fragment instance, with its own enemy waves and fragment reward.
struct CharFragInstanceLevelConfig : ConfigRow<CharFragInstanceLevelConfig>, EnemyWaveColumns {
    int ID = 0;
    int Name = 0;
    std::string BG;
    std::string Icon;
    int UnlockByMainStage = 0;
    int UnlockByLevel = 0;
    int IsCostChallengeCount = 0;
    int CharQuality = 0;
    config::IntList CharFragPool;
    int RewardNum = 0;
    config::IntList ExtraRewardNum;
    config::StringList ExtraRewardCon;
    static const config::Fields<Self>& ConfigColumns();

    /// The conditions of `ExtraRewardCon` ("level|count" each) with the amounts of
    /// `ExtraRewardNum` at the same positions (0 past its end); an element that is not two
    /// integers is logged and skipped.
    std::vector<config::ExtraRewardCondition> ExtraRewards() const;
};
