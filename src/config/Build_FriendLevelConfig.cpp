/*
 * Lists the four integer columns of a friend building level and instantiates its row class.
 */
#include "config/Build_FriendLevelConfig.h"

const config::Fields<Build_FriendLevelConfig::Self>& Build_FriendLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID), HD_FIELD(Cost), HD_FIELD(Exp), HD_FIELD(MaxExp)};
    return fields;
}

template class ConfigRow<Build_FriendLevelConfig>;
