/*
 * Binds a number label only; no Button is looked up here.
 */
#include "ui/widgets/ExObj/ExObjQihuoDian.h"

void ExObjQihuoDian::FindMember() {
    text_Num = Child<engine::Text>("Text_Num");
}
