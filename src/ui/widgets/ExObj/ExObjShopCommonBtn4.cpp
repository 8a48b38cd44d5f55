/*
 * Binds the root Button, two state subtrees and a name label outside both.
 */
#include "ui/widgets/ExObj/ExObjShopCommonBtn4.h"

void ExObjShopCommonBtn4::FindMember() {
    button_self = Self<engine::Button>();
    recTrans_State1 = Child<engine::UiRect>("_State1");
    text_Num = Child<engine::Text>("_State1/Image_Icon/Text_Num");
    recTrans_State2 = Child<engine::UiRect>("_State2");
    recTrans_Tag = Child<engine::UiRect>("_State2/_Tag");
    // The tag's Text is on the _Tag node itself, hence the repeated path.
    text_Tag = Child<engine::Text>("_State2/_Tag");
    text_Name = Child<engine::Text>("Text_Name");
}
