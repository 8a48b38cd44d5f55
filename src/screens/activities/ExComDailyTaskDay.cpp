/*
 * Shows one day entry and routes its taps. SetExCom gives it a day and a callback, Refresh then
 * sets the open or locked face, and OnClick relies on the lock state stored there. CloseExCom
 * drops both the callback and the day.
 */
#include "screens/activities/ExComDailyTaskDay.h"

#include <utility>

#include "framework/Formula.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"

ExComDailyTaskDay::ExComDailyTaskDay(engine::UiRect* root) : recTrans(root) {
    recTrans_Unlock = ExComParts::ChildRect(root, "_Unlock");
    recTrans_Select = ExComParts::ChildRect(root, "_Unlock/_Select");
    recTrans_UnSelect = ExComParts::ChildRect(root, "_Unlock/_UnSelect");
    text_Day = ExComParts::Child<engine::Text>(root, "_Unlock/Text_Day");
    // Beside both faces: a locked day shows its tip too.
    recTrans_Tip = ExComParts::ChildRect(root, "_Tip");
    recTrans_Lock = ExComParts::ChildRect(root, "_Lock");
    button_Hitzone = ExComParts::Child<engine::Button>(root, "Hitzone");
    if (button_Hitzone) button_Hitzone->onClick().AddListener(this, &ExComDailyTaskDay::OnClick);
}

ExComDailyTaskDay::~ExComDailyTaskDay() {
    // The listener points at this object, so it must be removed before the object goes.
    if (button_Hitzone) button_Hitzone->onClick().RemoveListener(this, &ExComDailyTaskDay::OnClick);
}

std::unique_ptr<ExComDailyTaskDay> ExComDailyTaskDay::CreateInstance() {
    return ExComParts::Create<ExComDailyTaskDay>();
}

void ExComDailyTaskDay::SetExCom(int day, std::function<void(int)> callBack) {
    idx = day;
    onClick = std::move(callBack);
    isUnlock = false;
}

void ExComDailyTaskDay::Refresh(bool unlock, bool isTip) {
    isUnlock = unlock;
    ExComParts::Show(recTrans_Unlock, unlock);
    ExComParts::Show(recTrans_Lock, !unlock);
    // The index is 0-based and the text 1-based: index 0 reads as day 1.
    if (text_Day) text_Day->SetText(Formula::FormatLanguage(DayText, idx + 1));
    ExComParts::Show(recTrans_Tip, isTip);
}

void ExComDailyTaskDay::Select(bool isSelect) {
    // Both marks sit under the unlocked face, so a locked day shows neither.
    ExComParts::Show(recTrans_Select, isSelect);
    ExComParts::Show(recTrans_UnSelect, !isSelect);
}

void ExComDailyTaskDay::OnClick() {
    if (!isUnlock) {
        ExComHitMessage::Hit(LockedText, idx + 1);
        return;
    }
    // Calls a copy, because the callback may close or rebind this entry and so replace onClick
    // while it runs.
    if (std::function<void(int)> action = onClick) action(idx);
}

void ExComDailyTaskDay::CloseExCom() {
    onClick = nullptr;
    idx = -1;
}
