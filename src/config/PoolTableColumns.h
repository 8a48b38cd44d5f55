#pragma once
#include "config/Fields.h"

/// The twelve columns that the recruit, shelf-recruit and gacha pool tables share.
template <class Row>
const config::Fields<Row>& PoolTableColumns() {
    using Self = Row;
    static const config::Fields<Self> fields{HD_FIELD(ID),
                                             HD_FIELD(DropGroups),
                                             HD_FIELD(DropGroupsNumber),
                                             HD_FIELD(IsCanNew),
                                             HD_FIELD(ExAddWeight),
                                             HD_FIELD(DropWeight),
                                             HD_FIELD(DropWeightP),
                                             HD_FIELD(DropWeightADD),
                                             HD_FIELD(DropWeightSubtr),
                                             HD_FIELD(DropWeightMin),
                                             HD_FIELD(DropWeightBack),
                                             HD_FIELD(UnlockCommunity)};
    return fields;
}
