/*
 * Binds the paid fragment offers' columns; the two unlock values stand between the lists, so the
 * order here must follow the table and not group fields by kind.
 */
#include "config/ShopNewChooseAbleFragConfig.h"

const config::Fields<ShopNewChooseAbleFragConfig::Self>& ShopNewChooseAbleFragConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),          HD_FIELD(FragRoleQulity),  HD_FIELD(FragNum),
                                             HD_FIELD(UnlockLevel), HD_FIELD(UnlockCommunity), HD_FIELD(PackID),
                                             HD_FIELD(Discount)};
    return fields;
}

template class ConfigRow<ShopNewChooseAbleFragConfig>;
