/*
 * Binds the root Button, two state subtrees and a name label that lies outside both.
 */
#include "ui/widgets/ExObj/ExObjShopCommonBtn3.h"

void ExObjShopCommonBtn3::FindMember() {
    button_self = Self<engine::Button>();
    recTrans_State1 = Child<engine::UiRect>("_State1");
    recTrans_ADTag = Child<engine::UiRect>("_State1/_ADTag");
    text_Info = Child<engine::Text>("_State1/_ADTag/Text_Info");
    recTrans_State2 = Child<engine::UiRect>("_State2");
    recTrans_Tag = Child<engine::UiRect>("_State2/_Tag");
    // Same path as the line above: the node is bound once as a rect and once as its Text.
    text_Tag = Child<engine::Text>("_State2/_Tag");
    text_Name = Child<engine::Text>("Text_Name");
}
