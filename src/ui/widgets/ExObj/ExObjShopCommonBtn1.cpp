/*
 * Binds the root Button and five parts; the icon and number share the Bottom node, the rest are
 * direct children.
 */
#include "ui/widgets/ExObj/ExObjShopCommonBtn1.h"

void ExObjShopCommonBtn1::FindMember() {
    button_self = Self<engine::Button>();
    text_Title = Child<engine::Text>("Title");
    image_Icon = Child<engine::Image>("Bottom/Icon");
    text_Num = Child<engine::Text>("Bottom/Num");
    recTrans_Red = Child<engine::UiRect>("_Red");
    text_FreeDown = Child<engine::Text>("Text_FreeDown");
}
