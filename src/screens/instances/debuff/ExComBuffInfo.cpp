/*
 * Runs one tooltip panel that is reused for each debuff. The constructor binds the parts and the
 * close button, `SetExCom` refills and shows the panel, and `CloseExCom`, called by the button or
 * the owner, hides it without destroying it.
 */
#include "screens/instances/debuff/ExComBuffInfo.h"

#include "screens/instances/debuff/DebuffBuffLook.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;

ExComBuffInfo::ExComBuffInfo(engine::UiRect* root) : recTrans(root) {
    button_Close = Child<engine::Button>(root, "Button_Close");
    text_Name = Child<engine::Text>(root, "Image_Bg/Text_Name");
    text_Des = Child<engine::Text>(root, "Image_Bg/Text_Des");
    image_Icon = Child<engine::Image>(root, "Image_Bg/Image_Icon");
    icon_Arrow = ExComParts::ChildRect(root, "_Icon_Arrow");
    if (button_Close) button_Close->onClick().AddListener(this, &ExComBuffInfo::CloseExCom);
}

ExComBuffInfo::~ExComBuffInfo() {
    if (button_Close) button_Close->onClick().RemoveListener(this, &ExComBuffInfo::CloseExCom);
}

std::unique_ptr<ExComBuffInfo> ExComBuffInfo::CreateInstance() {
    return ExComParts::Create<ExComBuffInfo>();
}

void ExComBuffInfo::SetExCom(int buffId, float x, float y, bool isLeft) {
    _id = buffId;
    ExComParts::Show(recTrans, true);
    DebuffBuffLook::Icon(image_Icon.get(), buffId);
    if (text_Name) text_Name->SetText(DebuffBuffLook::Name(buffId));
    if (text_Des) text_Des->SetText(DebuffBuffLook::Description(buffId));
    // Both corners are at the top (y = 1): x = 0 is the left one, x = 1 the right one. Arrow and
    // panel share it.
    const engine::Vector2 corner{isLeft ? 0.0f : 1.0f, 1.0f};
    if (icon_Arrow) {
        icon_Arrow->SetAnchorMin(corner);
        icon_Arrow->SetAnchorMax(corner);
    }
    if (!recTrans) return;
    recTrans->SetAnchorMin(corner);
    recTrans->SetAnchorMax(corner);
    recTrans->SetPivot(corner);
    // Set last, after the pivot, so that the chosen corner is what lands on (x, y).
    recTrans->SetPosition({x, y, 0});
}

void ExComBuffInfo::CloseExCom() {
    _id = -1;
    ExComParts::Show(recTrans, false);
}
