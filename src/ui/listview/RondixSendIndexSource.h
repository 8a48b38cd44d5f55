#pragma once
#include "ui/listview/RondixDataSource.h"

/// The shared source every list uses: broadcasts `UI_SCROLL_ELEMENT` with the list's
/// instance id and the row, for the list's cells to pick up.
class RondixSendIndexSource : public RondixDataSource {
public:
    static RondixSendIndexSource& Instance();
    void ProvideData(RondixRect* list, int row) override;
};
