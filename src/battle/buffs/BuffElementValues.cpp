/*
 * Turns raw values of buff elements into something usable: a hang transform into its character, a
 * float into level text, and a number from a data file into a checked state or camp. The
 * enumeration checks log a bad number and return nothing, so callers must test the result before
 * using it.
 */
#include "battle/buffs/BuffElementValues.h"

#include "battle/characters/CharacterContrBase.h"
#include "engine/core/SceneObject.h"
#include "engine/math/NumberText.h"
#include "framework/Log.h"

namespace BuffElementValues {

CharacterContrBase* Host(engine::Transform* hang) {
    return hang ? hang->gameObject()->GetComponent<CharacterContrBase>() : nullptr;
}

// Rounding can leave a bare minus sign: -0.3 becomes "-0" and is returned as "0". Infinities and
// NaN bypass the rounding.
std::string Whole(float value) {
    if (!std::isfinite(value)) return engine::NumberText::General(value);
    const std::string text = engine::NumberText::Fixed(value, 0);
    return text == "-0" ? "0" : text;
}

std::optional<CharacterState> State(int value, const BuffElementDataBase& element) {
    // The range is checked before the cast, and MaxState itself is accepted.
    if (value >= 0 && value <= BuffData::MaxState) return static_cast<CharacterState>(value);
    Log::Error("策划数据错误: " + element.TypeName + " 的状态 " + std::to_string(value) + " 不存在, 已跳过",
               LogColor::red);
    return std::nullopt;
}

std::optional<CampTP> Camp(int value, const BuffElementDataBase& element) {
    const auto camp = static_cast<CampTP>(value);
    if (camp == CampTP::Player || camp == CampTP::Enemy || camp == CampTP::Other) return camp;
    Log::Error("策划数据错误: " + element.TypeName + " 的阵营 " + std::to_string(value) + " 不是阵营, 已跳过",
               LogColor::red);
    return std::nullopt;
}

}  // namespace BuffElementValues
