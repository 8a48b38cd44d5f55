/*
 * Works out the buff text and buff level shown for a bond from the config tables and the player's
 * roles.
 */
#include "ui/BondTexts.h"

#include <algorithm>
#include <climits>

#include "config/BattleBuffConfig.h"
#include "config/FriendConfig.h"
#include "data/roles/CharacterManager.h"
#include "ui/SkillDataCopy.h"
#include "ui/LevelTexts.h"

namespace BondTexts {

std::string BuffDescription(const FriendConfig& bond, int level) {
    const BattleBuffConfig* buff = BattleBuffConfig::GetConfigByID(bond.BuffID);
    if (!buff) return {};
    SkillDataCopy<BuffData> copy;
    // The data comes from the local copy, so the text is built while that copy is still in scope.
    const BuffData* data = copy.Take(bond.BuffID, level, bond.ID);
    const std::vector<std::string> none;
    return LevelTexts::Description(buff->Des, data ? data->UpDesList : none);
}

int ListBuffLevel(const FriendConfig& bond) {
    CharacterManager& roles = CharacterManager::Instance();
    int lowest = INT_MAX;
    for (int role : bond.Friends) lowest = std::min(lowest, roles.GetLevelByRoleID(role));
    // Without roles the minimum would stay at INT_MAX.
    if (bond.Friends.empty()) lowest = 0;
    const int steps = bond.BuffLevelSpace == 0 ? 0 : lowest / bond.BuffLevelSpace;
    // With levels 35 and 42 and a space of 10, 35 / 10 gives 3 steps and level 2; a lowest level
    // of 9 gives 0 steps, raised from -1 to 0.
    return std::max(0, steps - 1);
}

}  // namespace BondTexts
