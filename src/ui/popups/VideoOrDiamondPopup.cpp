/*
 * Looks up the widgets shared by the advert-or-diamonds pop-ups and closes both pay buttons along
 * with the pop-up, the advert button first.
 */
#include "ui/popups/VideoOrDiamondPopup.h"

#include "ui/widgets/ExComParts.h"

bool VideoOrDiamondPopup::FindPayParts(engine::Transform* root, const std::string& buttons) {
    image_Title = ExComParts::Child<engine::Image>(root, "Image_Title");
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    exCom_VideoBtn01 = ExComParts::Wrap<ExComVideoBtn01>(root, buttons + "ExCom_VideoBtn01");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, buttons + "ExCom_DiamondBtn");
    return button_Return && exCom_VideoBtn01 && exCom_DiamondBtn;
}

void VideoOrDiamondPopup::OnClose() {
    DisarmPayButtons();
}

// The two diamond checks exclude each other, so each button is closed once whichever order is
// asked for.
void VideoOrDiamondPopup::DisarmPayButtons(bool diamondFirst) {
    if (diamondFirst && exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    if (!diamondFirst && exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
}
