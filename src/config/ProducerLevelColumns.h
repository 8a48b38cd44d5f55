#pragma once
#include <string>
#include <vector>

#include "config/Fields.h"

/// The columns of a level of a building that fills up over time (the bank and the
/// woodshed), after `ID`: its store, its output, the upgrade cost and the level's skin.
struct ProducerLevelColumns {
    int MaxContent = 0;
    int ProductInterval = 0;
    int ProductValue = 0;
    int Cost = 0;
    int Exp = 0;
    int MaxExp = 0;
    std::string SkinName;

    /// The seven columns, for a row class that derives from this one.
    template <class Row>
    static std::vector<config::Field<Row>> Columns() {
        using Self = Row;
        return {HD_FIELD(MaxContent), HD_FIELD(ProductInterval), HD_FIELD(ProductValue), HD_FIELD(Cost),
                HD_FIELD(Exp),        HD_FIELD(MaxExp),          HD_FIELD(SkinName)};
    }
};
