/*
 * Defines a Dict and a List accessor for each class in the table list; both forward to the row
 * class, which loads on first use.
 */
#include "config/Configs.h"

#include "config/AllConfigRows.h"

#define HD_CONFIG_DEFINE(T)                           \
    config::OrderedMap<int, T*>& Configs::T##Dict() { \
        return T::ConfigDic();                        \
    }                                                 \
    std::vector<T*>& Configs::T##List() {             \
        return T::ConfigList();                       \
    }
HD_CONFIG_TABLES(HD_CONFIG_DEFINE)
#undef HD_CONFIG_DEFINE
