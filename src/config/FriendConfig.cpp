/*
 * Binds the eight columns of a role bond to its members; Friends is an integer list and the other
 * seven are single integers.
 */
#include "config/FriendConfig.h"

const config::Fields<FriendConfig::Self>& FriendConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),       HD_FIELD(Name),      HD_FIELD(BuffID),
                                             HD_FIELD(Friends),  HD_FIELD(NeedLevel), HD_FIELD(BuffLevelSpace),
                                             HD_FIELD(BuffFrom), HD_FIELD(MaxLevel)};
    return fields;
}

template class ConfigRow<FriendConfig>;
