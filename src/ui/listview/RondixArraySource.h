#pragma once
#include <any>
#include <vector>

#include "ui/listview/RondixDataSource.h"

/// A source over an array of row objects, installed when such an array is given to a
/// list (`RondixRect::SetObjectsToFill`); it only notes each bound row in the debug log.
class RondixArraySource : public RondixDataSource {
public:
    explicit RondixArraySource(std::vector<std::any> rows) : objectsToFill(std::move(rows)) {}
    void ProvideData(RondixRect* list, int row) override;

    std::vector<std::any> objectsToFill;
};
