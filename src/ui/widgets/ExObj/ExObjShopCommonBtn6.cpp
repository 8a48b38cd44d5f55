/*
 * Binds three state subtrees and two labels outside them; no Button is looked up.
 */
#include "ui/widgets/ExObj/ExObjShopCommonBtn6.h"

void ExObjShopCommonBtn6::FindMember() {
    recTrans_State1 = Child<engine::UiRect>("_State1");
    text_Num = Child<engine::Text>("_State1/Text_Num");
    // The plain number and the discount group are siblings under _State1, so one can be shown
    // without the other.
    recTrans_Discount = Child<engine::UiRect>("_State1/_Discount");
    text_NumCur = Child<engine::Text>("_State1/_Discount/Text_NumCur");
    text_NumPre = Child<engine::Text>("_State1/_Discount/Text_NumPre");
    recTrans_State2 = Child<engine::UiRect>("_State2");
    recTrans_State3 = Child<engine::UiRect>("_State3");
    text_Timer = Child<engine::Text>("_State3/Timer");
    text_Name = Child<engine::Text>("Text_Name");
    text_RefreshTimer = Child<engine::Text>("Text_RefreshTimer");
}
