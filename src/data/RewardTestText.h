#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "data/items/ItemManager.h"

/// A reward written as "id:count " pairs in its own order, for the tests' expectations.
inline std::string RewardText(const ItemManager::ItemCountDic& dic) {
    std::string s;
    for (const auto& [id, n] : dic) s += std::to_string(id) + ":" + std::to_string(n) + " ";
    return s;
}

/// A reward with its entries in the order given.
inline ItemManager::ItemCountDic RewardOf(std::initializer_list<std::pair<int, int>> entries) {
    ItemManager::ItemCountDic dic;
    for (auto [id, n] : entries) dic.Add(id, n);
    return dic;
}
