#pragma once
#include <functional>
#include <memory>

#include "ui/cells/ElementCell.h"

/// A cell of an instance screen's lists: its host fills the row the list names through
/// `onRefresh`. `Base` is `ElementCell` or a shared cell deriving from it.
template <class Self, class Base = ElementCell>
class InstanceListCell : public Base {
public:
    std::function<void(int, Self&)> onRefresh;

    static std::unique_ptr<Self> CreateInstance() { return Base::template Spawn<Self>(); }
    void UpdateInfo(MsgArgs* args) override {
        const int row = Base::RowOf(args);
        if (row >= 0 && onRefresh) onRefresh(row, static_cast<Self&>(*this));
    }
};
