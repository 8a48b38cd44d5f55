/*
 * Feeds the pager with the active resource packs and draws each one as a scroll list; BindSlot
 * stores a slot's list, so it has to run before SetContent fills that slot.
 */
#include "screens/offers/UIResourceGrowPack.h"

#include "screens/offers/GrowPackCells.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/core/UIManager.h"

GrowPackManager::PackList UIResourceGrowPack::ReadList() const {
    return GrowPackManager::Instance().ActiveResoucePackList();
}

void UIResourceGrowPack::BindSlot(int i, engine::UiRect* slot) {
    loop_Rewards[static_cast<std::size_t>(i)] = ExComParts::Child<RondixVerticalRect>(slot, "Scroll View");
}

void UIResourceGrowPack::SetContent(int i, const PackPtr& pack) {
    FillPackRewards<ElementResourcePack>(loop_Rewards[static_cast<std::size_t>(i)].get(), pack.get());
}
