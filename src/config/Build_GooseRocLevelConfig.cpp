/*
 * Lists the ten columns of a goose level, five of them integer lists and AllProb the one float,
 * and instantiates the row class declared extern in the header.
 */
#include "config/Build_GooseRocLevelConfig.h"

const config::Fields<Build_GooseRocLevelConfig::Self>& Build_GooseRocLevelConfig::ConfigColumns() {
    static const config::Fields<Self> fields{HD_FIELD(ID),       HD_FIELD(DropID),  HD_FIELD(DropNum), HD_FIELD(Weight),
                                             HD_FIELD(AllProb),  HD_FIELD(Cost),    HD_FIELD(Exp),     HD_FIELD(MaxExp),
                                             HD_FIELD(DropName), HD_FIELD(DropDesc)};
    return fields;
}

template class ConfigRow<Build_GooseRocLevelConfig>;
