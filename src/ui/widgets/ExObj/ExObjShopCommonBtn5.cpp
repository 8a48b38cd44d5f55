/*
 * Binds three state subtrees, with the price in the first and the timer in the third; no Button is
 * looked up.
 */
#include "ui/widgets/ExObj/ExObjShopCommonBtn5.h"

void ExObjShopCommonBtn5::FindMember() {
    recTrans_State1 = Child<engine::UiRect>("_State1");
    text_Num = Child<engine::Text>("_State1/Text_Num");
    recTrans_State2 = Child<engine::UiRect>("_State2");
    recTrans_State3 = Child<engine::UiRect>("_State3");
    text_Timer = Child<engine::Text>("_State3/Timer");
    text_Name = Child<engine::Text>("Text_Name");
}
