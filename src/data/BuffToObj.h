#pragma once
#include <cstddef>
#include <string>

#include "config/BuffObjType.h"

/// A battle buff at a level for a kind of target, copied by value.
struct BuffToObj {
    int ID = 0;
    int Level = 0;
    BuffObjType ObjType = BuffObjType::House;

    bool operator==(const BuffToObj&) const = default;
    /// "(id,level,kind name)".
    std::string ToString() const;
    std::size_t Hash() const;
};

template <>
struct std::hash<BuffToObj> {
    std::size_t operator()(const BuffToObj& b) const noexcept { return b.Hash(); }
};
