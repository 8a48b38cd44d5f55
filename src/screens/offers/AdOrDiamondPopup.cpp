/*
 * Finds the nodes the advert-or-diamond pop-ups share and turns the result of either button into
 * one call of Claim. FindMember has to run first, since the other methods work on the members it
 * fills. The return button and the two purchase buttons are tested for null before use, so a
 * pop-up can do without them. Closing the pop-up also closes both purchase buttons.
 */
#include "screens/offers/AdOrDiamondPopup.h"

#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void AdOrDiamondPopup::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, Flag());
    engine::UiRect* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Button_Return");
    exCom_VideoBtn01 = ExComParts::Wrap<ExComVideoBtn01>(root, "BG/ExCom_VideoBtn01");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, "BG/ExCom_DiamondBtn");
    text_Num = ExComParts::Child<engine::Text>(root, "BG/Text_Num");
    text_Count = ExComParts::Child<engine::Text>(root, "BG/Text_Count");
    text_Name = ExComParts::Child<engine::Text>(root, "BG/Text_Name");
    image_Icon = ExComParts::Child<engine::Image>(root, "BG/Image_Icon");
    text_Time = ExComParts::Child<engine::Text>(root, "BG/Text_Time");
}

void AdOrDiamondPopup::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &AdOrDiamondPopup::OnClickReturn);
}

void AdOrDiamondPopup::Arm(AD_Placement placement, DotID dotId) {
    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(placement, [this](bool ok, const std::any&) {
            // An advert that did not succeed claims nothing and leaves the pop-up as it was.
            if (ok) Claim(static_cast<int>(DOT_ClaimWay::Video));
        });
    if (!exCom_DiamondBtn) return;
    // The price is read once and captured, so the statistics report the same amount the button was
    // armed with, even if the settings change while the pop-up is open.
    const int price = CommonData::Current().SkipAdsDiamondCost;
    exCom_DiamondBtn->SetExCom(
        price,
        [this, price, dotId](bool paid, const std::any&) {
            // A refused payment must neither credit the amount nor report diamonds as spent.
            if (!paid) return;
            Claim(static_cast<int>(DOT_ClaimWay::Diamond));
            SDKHelper::Instance().Dot(DotID::DelItem, {ItemIds::Diamond, price, dotId});
        },
        {}, true);
}

void AdOrDiamondPopup::SetButtonsEnabled(bool on) {
    if (exCom_VideoBtn01) exCom_VideoBtn01->SetEnable(on);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetEnable(on);
}

void AdOrDiamondPopup::OnClickReturn() { UIManager::Instance().Close(AssetsName()); }

void AdOrDiamondPopup::OnClose() {
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
}
