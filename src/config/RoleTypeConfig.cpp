/*
 * Binds the role columns, picks a role's character row from its star, and sorts the shared role
 * list.
 */
#include "config/RoleTypeConfig.h"

#include <algorithm>

const config::Fields<RoleTypeConfig::Self>& RoleTypeConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(StartRoleID), HD_FIELD(Sort), HD_FIELD(IsActive)};
    return fields;
}

int RoleTypeConfig::StarRowIndex(std::optional<int> star, int roleStarChangeSpace) const {
    // These exits also protect the next line: a zero spacing would divide by zero, and an empty
    // list would give index -1.
    if (!star || *star <= 0 || roleStarChangeSpace <= 0 || StartRoleID.empty()) return 0;
    // With spacing 5 and three rows, star 12 gives 12 / 5 = 2, and star 20 gives 4, capped to 2.
    return std::min(*star / roleStarChangeSpace, static_cast<int>(StartRoleID.size()) - 1);
}

int RoleTypeConfig::StarRowID(std::optional<int> star, int roleStarChangeSpace) const {
    // Index 0 also stands for "no rows", so the empty list has to be caught before indexing.
    if (StartRoleID.empty()) return 0;
    return StartRoleID[static_cast<std::size_t>(StarRowIndex(star, roleStarChangeSpace))];
}

void RoleTypeConfig::SortListBySort() {
    auto& list = ConfigList();
    // Sorts in place through the reference, so later readers of `ConfigList` see the new order;
    // rows of equal `Sort` keep their relative order.
    std::stable_sort(list.begin(), list.end(), [](auto* a, auto* b) { return a->Sort < b->Sort; });
}

template class ConfigRow<RoleTypeConfig>;
