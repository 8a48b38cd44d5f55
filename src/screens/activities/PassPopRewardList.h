#pragma once
#include <string>
#include <vector>

#include "data/activities/PassRewardByPool.h"
#include "engine/core/Ref.h"
#include "screens/activities/ElementPassPopRewardCell.h"
#include "ui/listview/RondixHorizontalRect.h"

/// One reward list of a pass pop-up: its cells of one kind, filled from rows of an item
/// and its text. The owning pop-up keeps it as a member, so it outlives the list's cells.
class PassPopRewardList {
public:
    struct Row {
        int id = 0;
        std::string text;
    };

    engine::Ref<RondixHorizontalRect> list;

    /// Takes the list found at `path` below `root` and makes its cells `Cell`s; icon taps
    /// open the item info when `canClick`.
    template <class Cell>
    void Bind(engine::Transform* root, const std::string& path, bool canClick) {
        FindList(root, path);
        clickable = canClick;
        if (list && list->templateSource)
            list->templateSource->ExecuteTypeScript = [this] {
                return ElementPassPopRewardCell::Make<Cell>([this](ElementPassPopRewardCell& cell, int row) { Fill(cell, row); });
            };
    }
    /// Shows `shown`: cleared and refilled from the first cell with `refill`, else the
    /// visible cells re-bound when the count stayed.
    void Show(std::vector<Row> shown, bool refill);
    /// Rows of "x" and the count of each item.
    static std::vector<Row> Counts(const PassRewardItems& items);
    const std::vector<Row>& Rows() const { return rows; }

private:
    void FindList(engine::Transform* root, const std::string& path);
    void Fill(ElementPassPopRewardCell& cell, int row) const;

    std::vector<Row> rows;
    bool clickable = true;
};
