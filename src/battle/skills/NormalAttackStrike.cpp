/*
 * Works out the extra damage of a repeated strike on the house and the percentage text of an
 * attack bonus.
 */
#include "battle/skills/NormalAttackStrike.h"

#include <cmath>

#include "battle/level/BattleLevelData.h"
#include "battle/characters/HouseContr.h"
#include "battle/SGameManager.h"
#include "engine/math/NumberText.h"

namespace NormalAttackStrike {

// A fitment value of 10 over 4 strikes gives 10 - 2 = 8, as 2.5 rounds to 2. Without level data or
// an entry 2 the raise is 0.
std::int64_t HouseRaise(const CharacterContrBase* struck, int attackCount) {
    if (attackCount <= 1 || !dynamic_cast<const HouseContr*>(struck)) return 0;
    const auto& level = SGameManager::Instance().battleLevelData;
    float fitment = 0;
    if (level && level->houseData) {
        const auto& dic = level->houseData->FitmentBuffTypeDic;
        if (auto found = dic.find(2); found != dic.end()) fitment = found->second;
    }
    const float c = std::nearbyint(fitment);
    const float r = std::nearbyint(c / static_cast<float>(attackCount));
    return static_cast<std::int64_t>(c - r);
}

// A bonus of 0.25 reads "125"; -1.5 reads "50", without its sign.
std::string LevelText(double attackPreAdd) {
    return engine::NumberText::Fixed(std::fabs(attackPreAdd + 1) * 100, 0);
}

}  // namespace NormalAttackStrike
