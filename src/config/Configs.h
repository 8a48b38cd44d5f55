#pragma once
#include <vector>

#include "config/ConfigTables.h"
#include "config/OrderedMap.h"

#define HD_CONFIG_DECLARE(T) struct T;
HD_CONFIG_TABLES(HD_CONFIG_DECLARE)
#undef HD_CONFIG_DECLARE

/// The registry through which the game reaches every table: `<Name>Dict()` is the row
/// class's `ConfigDic`, `<Name>List()` its `ConfigList` (both load the table on first use).
class Configs {
public:
#define HD_CONFIG_ACCESSORS(T)                     \
    static config::OrderedMap<int, T*>& T##Dict(); \
    static std::vector<T*>& T##List();
    HD_CONFIG_TABLES(HD_CONFIG_ACCESSORS)
#undef HD_CONFIG_ACCESSORS
};
