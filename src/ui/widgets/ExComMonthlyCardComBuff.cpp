/*
 * Fills one buff row by taking its description and held mark from the static helpers of
 * ElementMonthlyCardComBuff, and stores the callback without calling it.
 */
#include "ui/widgets/ExComMonthlyCardComBuff.h"

#include "ui/cells/ElementMonthlyCardComBuff.h"

ExComMonthlyCardComBuff::ExComMonthlyCardComBuff(engine::UiRect* root) : recTrans(root) {
    text_Des = ExComParts::Child<engine::Text>(root, "Text_Des");
    image_Held = ExComParts::ChildRect(root, "Image_Held");
}

void ExComMonthlyCardComBuff::SetExCom(int id, std::function<void()> cb) {
    buffId = id;
    callBack = std::move(cb);
    if (text_Des) text_Des->SetText(ElementMonthlyCardComBuff::Description(id));
    ExComParts::Show(image_Held, ElementMonthlyCardComBuff::IsHeld(id));
}

// Drops the callback, releasing whatever it captured; the texts stay as they were.
void ExComMonthlyCardComBuff::CloseExCom() {
    callBack = nullptr;
    buffId = -1;
}
