/*
 * Binds the icon and count text by path, leaving each null if its child is missing.
 */
#include "ui/cells/ElementItemCount.h"

void ElementItemCount::FindMember() {
    recTrans = Root();
    auto* icon = Child<engine::UiRect>("ExCom_ItemIcon");
    exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
    text_Num = Child<engine::Text>("Text_Num");
}
