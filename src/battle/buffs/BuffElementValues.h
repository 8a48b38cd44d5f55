#pragma once
#include <cmath>
#include <optional>
#include <string>

#include "battle/CampTP.h"
#include "battle/CharacterState.h"
#include "data/battledata/BuffData.h"

class CharacterContrBase;
namespace engine {
class Transform;
}

/// What the buff element kinds share: their host, their level rules, their level texts
/// and the checks of enumerations a file names by number.
namespace BuffElementValues {

/// The character of a buff's hang transform, or null.
CharacterContrBase* Host(engine::Transform* hang);

/// `base` grown by `upRota` per level, in single precision.
inline float Grown(float base, float upRota, int level) { return base + upRota * static_cast<float>(level); }
/// The usual rule: the value grows only with a positive `upRota`.
inline float GrownWhenUp(float base, float upRota, int level) {
    return upRota > 0 ? Grown(base, upRota, level) : base;
}
/// The cool-down rates' rule: they grow only with an `upRota` of 0 or below.
inline float GrownWhenDown(float base, float upRota, int level) {
    return upRota <= 0 ? Grown(base, upRota, level) : base;
}

/// A whole number, halves away from zero; never "-0".
std::string Whole(float value);
/// `value` × 100 as a whole number.
inline std::string Pct(float value) { return Whole(value * 100); }
inline std::string AbsPct(float value) { return Whole(std::fabs(value) * 100); }
/// "+" before `text` when `value` is above 0.
inline std::string Plus(float value, const std::string& text) { return value > 0 ? "+" + text : text; }

/// The element's level text, when it asks for one.
inline void AddText(const BuffElementDataBase& element, const std::string& text) {
    if (element.UpLanguageID >= 1 && element.parent) element.parent->AddUpDes(text);
}

/// The state numbered `value`, or nothing after a designer error naming `element`.
std::optional<CharacterState> State(int value, const BuffElementDataBase& element);
/// The single camp numbered `value` (player, enemy or other), or nothing after a designer
/// error naming `element`.
std::optional<CampTP> Camp(int value, const BuffElementDataBase& element);

}  // namespace BuffElementValues
