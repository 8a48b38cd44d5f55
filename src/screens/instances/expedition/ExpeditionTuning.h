#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "framework/Log.h"

namespace ExpeditionTuning {

/// Entry `i` of one of the expedition's tuning lists; 0 (logged) when the list is too
/// short, so a designers' slip costs the amount, not the game.
template <class T>
T Entry(const std::vector<T>& list, std::size_t i, const char* name) {
    if (i < list.size()) return list[i];
    Log::Error(std::string("CommonData.") + name + " has no entry " + std::to_string(i), LogColor::red);
    return T{};
}

}  // namespace ExpeditionTuning
