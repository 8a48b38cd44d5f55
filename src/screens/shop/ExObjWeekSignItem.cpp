/*
 * Finds the parts of a sign-in cell by child name, so these strings must match the names in the
 * prefab.
 */
#include "screens/shop/ExObjWeekSignItem.h"

void ExObjWeekSignItem::FindMember() {
    button_self = Self<engine::Button>();
    recTrans_GetAbleTAG = Child<engine::UiRect>("_GetAbleTAG");
    text_Title = Child<engine::Text>("Text_Title");
    exCom_ItemIcon = Nested<ExComItemIcon>("ExCom_ItemIcon");
    text_Num = Child<engine::Text>("Text_Num");
    image_GetTAG = Child<engine::Image>("_GetTAG");
}
