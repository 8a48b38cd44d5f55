/*
 * Looks up the point's child objects once, writes its 1-based number when bound, and swaps the on
 * and off objects at each paint.
 */
#include "screens/menu/ExComBonusTaskPoint.h"

#include <string>

#include "config/BonusTaskConfig.h"
#include "ui/widgets/ExComParts.h"

ExComBonusTaskPoint::ExComBonusTaskPoint(engine::UiRect* trans) : recTrans(trans) {
    recTrans_On = ExComParts::ChildRect(trans, "_On");
    recTrans_Off = ExComParts::ChildRect(trans, "_Off");
    text_Num = ExComParts::Child<engine::Text>(trans, "Text_Num");
}

void ExComBonusTaskPoint::OnBind() {
    if (text_Num) text_Num->SetText(std::to_string(idx + 1));
}

void ExComBonusTaskPoint::Paint() {
    const int p = mainTaskData.CurPro;
    // With Claimed() at 3, a finished task at idx 2 is on, one at idx 3 off.
    const bool on = p == TaskData::Claimed || (p >= config->AllPro && idx < Claimed());
    ExComParts::Show(recTrans_On, on);
    ExComParts::Show(recTrans_Off, !on);
}
