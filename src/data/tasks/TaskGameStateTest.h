#pragma once
#include <cstdint>

#include "data/tasks/TaskGameState.h"

/// A role as the task rules see it, for the tests' game states.
inline TaskGameState::Role RoleOf(int id, int quality, int level, int star = 0, std::int64_t power = 0) {
    TaskGameState::Role r;
    r.roleId = id;
    r.quality = quality;
    r.level = level;
    r.star = star;
    r.power = power;
    return r;
}
