/*
 * Binds the parts of a reward row by node name, leaving the icon widget null when its node is
 * missing.
 */
#include "screens/battle/ElementResultSuccessReward.h"

void ElementResultSuccessReward::FindMember() {
    recTrans = Root();
    recTrans_Image_BgFrag = Child<engine::UiRect>("_Image_BgFrag");
    recTrans_Image_BgOther = Child<engine::UiRect>("_Image_BgOther");
    auto* icon = Child<engine::UiRect>("ExCom_ItemIcon");
    exCom_ItemIcon = icon ? std::make_unique<ExComItemIcon>(icon) : nullptr;
    text_Num = Child<engine::Text>("Text_Num");
    text_Name = Child<engine::Text>("Text_Name");
    recTrans_New = Child<engine::UiRect>("_New");
    // The same node as recTrans_New, here for its picture.
    image_New = Child<engine::Image>("_New");
}
