/*
 * Binds the thirteen cells of a shelf-shop progress row, most of them integer lists.
 */
#include "config/ShopDropGroupConfig.h"

const config::Fields<ShopDropGroupConfig::Self>& ShopDropGroupConfig::ConfigColumns() {
    // Cells are matched by position, not by header text: `UnlockLevel` takes the eleventh cell and
    // `GemValue` the last. A column added to the table needs its field at the same place here.
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(DropGroups),
                                             HD_FIELD(DropGroupsNumber),
                                             HD_FIELD(Discounts),
                                             HD_FIELD(DropWeight),
                                             HD_FIELD(DropWeightP),
                                             HD_FIELD(DropWeightADD),
                                             HD_FIELD(DropWeightSubtr),
                                             HD_FIELD(DropWeightMin),
                                             HD_FIELD(DropWeightBack),
                                             HD_FIELD(UnlockLevel),
                                             HD_FIELD(UnlockCommunity),
                                             HD_FIELD(GemValue)};
    // The list is built on the first call and lives until the program ends, so the reference stays
    // valid.
    return fields;
}

template class ConfigRow<ShopDropGroupConfig>;
