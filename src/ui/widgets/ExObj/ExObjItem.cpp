/*
 * Looks up the root's Button and three direct children by exact name.
 */
#include "ui/widgets/ExObj/ExObjItem.h"

void ExObjItem::FindMember() {
    button_self = Self<engine::Button>();
    image_Icon = Child<engine::Image>("Image_Icon");
    image_Plus = Child<engine::Image>("Image_Plus");
    text_Num = Child<engine::Text>("Text_Num");
}
