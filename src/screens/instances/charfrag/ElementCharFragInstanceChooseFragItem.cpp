/*
 * Binds the cell's nodes under BG; the icon wrapper exists only when its node does, so users test
 * it.
 */
#include "screens/instances/charfrag/ElementCharFragInstanceChooseFragItem.h"

void ElementCharFragInstanceChooseFragItem::FindMember() {
    bg = Child<engine::Image>("BG");
    auto* icon = Child<engine::UiRect>("BG/ExCom_ItemIcon");
    exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
    select = Child<engine::UiRect>("BG/_Select");
    hitzone = Child<engine::Button>("BG/Hitzone");
}
