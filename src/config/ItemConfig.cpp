/*
 * Describes the item row's cells and sorts items into known kinds.
 */
#include "config/ItemConfig.h"

const config::Fields<ItemConfig::Self>& ItemConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),   HD_FIELD(Name),       HD_FIELD(Desc),
                                             HD_FIELD(Icon), HD_FIELD(Type),       HD_FIELD(Color),
                                             HD_FIELD(Arg1), HD_FIELD(OpenFuncID), HD_FIELD(Color1)};
    return fields;
}

// The cast is reached only for a `Type` that `HasWidget` accepts: 5 gives `RoleCard`, while 3
// becomes `Resource`. Keep that list and `Kind` in step.
ItemConfig::Kind ItemConfig::CountsAs() const {
    return HasWidget() ? static_cast<Kind>(Type) : Kind::Resource;
}

bool ItemConfig::HasWidget() const {
    return Type == 0 || Type == 1 || Type == 2 || Type == 5;
}

template class ConfigRow<ItemConfig>;
