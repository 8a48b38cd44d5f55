#pragma once
#include <string>
#include <utility>

#include "data/battledata/BattleDataValue.h"

/// `BattleDataValue::Read` of each key and member that follow `source`, in their order.
template <class T, class... Rest>
void ReadBattleMembers(const data::JsonValue& json, const std::string& source, const char* key, T& member,
                       Rest&&... rest) {
    BattleDataValue::Read(json, key, member, source);
    if constexpr (sizeof...(Rest) > 0) ReadBattleMembers(json, source, std::forward<Rest>(rest)...);
}
