#pragma once
#include <string>

#include "config/Fields.h"

/// The columns of the tables a building's buff shop sells from (`PropConfig`,
/// `PreWarBuffConfig`): the battle buff bought, its level cap and its drop-pool weights.
struct BuffShopColumns {
    int ID = 0;
    int Name = 0;
    std::string Icon;
    int Des = 0;
    int MaxLevel = 0;
    int BuffID = 0;
    int BuffFrom = 0;
    int DropWeight = 0;
    int DropWeightP = 0;
    int DropWeightADD = 0;
    int DropWeightSubtr = 0;
    int DropWeightMin = 0;
    int DropWeightBack = 0;

    /// The thirteen columns in file order, for a row class that derives from this one.
    template <class Row>
    static const config::Fields<Row>& Columns() {
        using Self = Row;
        static const config::Fields<Self> fields{HD_FIELD(ID),          HD_FIELD(Name),          HD_FIELD(Icon),
                                                 HD_FIELD(Des),         HD_FIELD(MaxLevel),      HD_FIELD(BuffID),
                                                 HD_FIELD(BuffFrom),    HD_FIELD(DropWeight),    HD_FIELD(DropWeightP),
                                                 HD_FIELD(DropWeightADD), HD_FIELD(DropWeightSubtr),
                                                 HD_FIELD(DropWeightMin), HD_FIELD(DropWeightBack)};
        return fields;
    }
};
