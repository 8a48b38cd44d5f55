/*
 * Binds the button on the root itself and the title, description, icon and marker below.
 */
#include "ui/widgets/ExObj/ExObjCoinBtn.h"

void ExObjCoinBtn::FindMember() {
    button_self = Self<engine::Button>();
    text_Title = Child<engine::Text>("Title");
    text_Desc = Child<engine::Text>("Desc");
    image_Icon = Child<engine::Image>("Desc/Icon");
    recTrans_red = Child<engine::UiRect>("_red");
}
