#pragma once
#include <cmath>
#include <limits>

#include "data/battledata/BuffData.h"

/// How the value buff elements grow with their level L: by `UpRota` x L when `UpRota`
/// is above 0, otherwise not at all.
namespace BuffGrowth {

inline float Linear(float base, const BuffElementDataBase& element) {
    return element.UpRota > 0 ? base + element.UpRota * static_cast<float>(element.CurLevel) : base;
}
/// Whether the element writes its level text.
inline bool HasText(const BuffElementDataBase& element) { return element.UpLanguageID >= 1 && element.parent; }

/// ⌊x⌋ as a `T`, held to `T`'s range: values from data files never wrap.
template <class T>
T Floor(double x) {
    if (std::isnan(x)) return 0;
    const double v = std::floor(x);
    // The bounds as doubles: the upper one is rounded up to a power of two, so compare with >=.
    if (v >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    if (v <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    return static_cast<T>(v);
}

}  // namespace BuffGrowth
