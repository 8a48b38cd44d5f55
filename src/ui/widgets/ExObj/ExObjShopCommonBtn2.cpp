/*
 * Binds the root Button and three direct children: title, content and the _Red node.
 */
#include "ui/widgets/ExObj/ExObjShopCommonBtn2.h"

void ExObjShopCommonBtn2::FindMember() {
    button_self = Self<engine::Button>();
    text_Title = Child<engine::Text>("Title");
    text_Content = Child<engine::Text>("Content");
    recTrans_Red = Child<engine::UiRect>("_Red");
}
