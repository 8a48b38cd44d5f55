#pragma once
#include <string>

#include "config/ConfigRow.h"

/// Something the player can own: a currency, a role fragment, a rune or a role card (ids 1 to 49999).
struct ItemConfig : ConfigRow<ItemConfig> {
    int ID = 0;
    int Name = 0;
    int Desc = 0;
    std::string Icon;
    int Type = 0;
    int Color = 0;
    int Arg1 = 0;
    int OpenFuncID = 0;
    int Color1 = 0;
    static const config::Fields<Self>& ConfigColumns();

    /// Item kinds (`Type`).
    enum class Kind { Resource = 0, RoleFrag = 1, Rune = 2, RoleCard = 5 };

    /// The kind the item is treated as: any unknown `Type` counts like a resource.
    Kind CountsAs() const;
    /// False for an unknown `Type`: such an item is shown without icon or text.
    bool HasWidget() const;
    /// Role fragments and role cards: owned when their role (`Arg1`) is unlocked.
    bool IsRoleItem() const { return Type == 1 || Type == 5; }
};

extern template class ConfigRow<ItemConfig>;
