#pragma once
#include "data/battledata/BuffData.h"

/// How the value buff elements grow with their level L: by `UpRota` x L when `UpRota`
/// is above 0, otherwise not at all.
namespace BuffGrowth {

inline float Linear(float base, const BuffElementDataBase& element) {
    return element.UpRota > 0 ? base + element.UpRota * static_cast<float>(element.CurLevel) : base;
}
/// Whether the element writes its level text.
inline bool HasText(const BuffElementDataBase& element) { return element.UpLanguageID >= 1 && element.parent; }

}  // namespace BuffGrowth
