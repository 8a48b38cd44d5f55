#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "screens/instances/debuff/DebuffInstanceCells.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/listview/RondixVerticalRect.h"

/// What the debuff lists share: a vertical list of debuff rows ("Img_BG/DebuffList"),
/// each an icon and its description, and a return button ("Img_BG/Button_Return") that
/// closes the list with its animation. A list shows the ids it is given. Main thread only.
class DebuffBuffListScreen : public NuvoFramework::HotFix::BaseUI {
public:
    engine::Ref<RondixVerticalRect> debuffList;
    engine::Ref<engine::Button> button_Return;
    /// The debuffs listed, in row order.
    std::vector<int> shownBuffIds;

    void FindMember() override;
    void OnAwake() override;
    void OnClickExit();
    void OnRefreshBuffItem(int row, ElementDebuffInstanceBuffInfoItem& cell);

protected:
    /// The kind of `SetUIType`: `Normal` or `Fix`.
    virtual UIFlag ListFlag() const = 0;
    /// Lists `buffIds` from the first row.
    void ShowBuffs(std::vector<int> buffIds);
};
