/*
 * Binds the root Button and its parts; the icon lies under the Desc label.
 */
#include "ui/widgets/ExObj/ExObjMoneyBtn.h"

void ExObjMoneyBtn::FindMember() {
    button_self = Self<engine::Button>();
    text_Desc = Child<engine::Text>("Desc");
    image_Icon = Child<engine::Image>("Desc/Icon");
    recTrans_red = Child<engine::UiRect>("_red");
}
