/*
 * Looks up the buff row's children by path and wraps the two button children in widgets of their
 * own. An absent child is logged and leaves its reference or widget null.
 */
#include "ui/widgets/ExObj/ExObjBuild5Buff.h"

void ExObjBuild5Buff::FindMember() {
    recTrans_Image_Icon = Child<engine::UiRect>("_Image_Icon");
    image_Icon = Child<engine::Image>("_Image_Icon");
    image_Progress_Green = Child<engine::Image>("Image_Progress_Green");
    image_Progress_Yellow = Child<engine::Image>("Image_Progress_Yellow");
    text_BuffName = Child<engine::Text>("Text_BuffName");
    text_BuffDuringTime = Child<engine::Text>("Text_BuffDuringTime");
    text_LC_500213 = Child<engine::Text>("LC_500213");
    exCom_Button_Use = Nested<ExComVideoBtn01>("ExCom_Button_Use");
    exCom_DiamondBtn = Nested<ExComDiamondBtn>("ExCom_DiamondBtn");
}
