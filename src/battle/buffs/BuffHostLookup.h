#pragma once
#include "battle/level/BattleLevelData.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterContrBase.h"
#include "battle/SGameManager.h"
#include "engine/core/Transform.h"

/// The characters of a buff's transforms, as the value buff elements take them.
namespace BuffHostLookup {

/// The character on `t`, or null without a transform or character.
inline CharacterContrBase* Character(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<CharacterContrBase>() : nullptr;
}
/// The enemy, soldier, trap or other-camp character on `t`; null for roles and the house.
inline CharacterActionControl* Walker(engine::Transform* t) {
    return t ? t->gameObject()->GetComponent<CharacterActionControl>() : nullptr;
}

/// The battle house data's fitment bonus of `type`; 0 when the battle has none.
inline float FitmentValue(int type) {
    const auto& level = SGameManager::Instance().battleLevelData;
    if (!level || !level->houseData) return 0;
    const auto& dic = level->houseData->FitmentBuffTypeDic;
    const auto found = dic.find(type);
    return found == dic.end() ? 0.0f : found->second;
}

}  // namespace BuffHostLookup
