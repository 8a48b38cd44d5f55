/*
 * Binds the line's texts and icon, which are nested in one chain, so renaming a node breaks the
 * paths of those below it.
 */
#include "ui/widgets/ExObj/ExObjBuildGooseProduce.h"

void ExObjBuildGooseProduce::FindMember() {
    text_Name = Child<engine::Text>("Text_Name");
    text_Des = Child<engine::Text>("Text_Name/Text_Des");
    image_Img_Icon = Child<engine::Image>("Text_Name/Text_Des/Img_Icon");
    text_MoneyNum = Child<engine::Text>("Text_Name/Text_Des/Img_Icon/Text_MoneyNum");
    text_NextMoneyNum = Child<engine::Text>("Text_Name/Text_Des/Img_Icon/Text_MoneyNum/Text_NextMoneyNum");
}
