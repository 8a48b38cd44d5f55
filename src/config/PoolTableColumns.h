#pragma once
#include "config/FieldValue.h"
#include "config/Fields.h"

/// The twelve columns that the recruit, shelf-recruit and gacha pool tables share: the
/// pool's parallel entry columns (see `WeightedPoolColumns`) and the community level
/// that opens it.
struct PoolTableColumns {
    int ID = 0;
    config::IntList DropGroups;
    config::IntList DropGroupsNumber;
    config::IntList IsCanNew;
    config::IntList ExAddWeight;
    config::IntList DropWeight;
    config::IntList DropWeightP;
    config::IntList DropWeightADD;
    config::IntList DropWeightSubtr;
    config::IntList DropWeightMin;
    config::IntList DropWeightBack;
    int UnlockCommunity = 0;

    /// The columns in file order, for a row class that derives from this one.
    template <class Row>
    static const config::Fields<Row>& Columns() {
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
};
