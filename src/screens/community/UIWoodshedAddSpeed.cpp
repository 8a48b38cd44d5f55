/*
 * Offers the woodshed's double speed through three buttons that all end in Grant. OnShow decides
 * between the free button and the advert button from the tutorial state, while the diamond button
 * is shown either way. The advert and diamond widgets report back through callbacks, and a
 * successful one grants the speed, hides the choices and closes the screen.
 */
#include "screens/community/UIWoodshedAddSpeed.h"

#include <any>

#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/items/IconSprites.h"
#include "data/community/WoodshedManager.h"
#include "framework/Log.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIWoodshedAddSpeed::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    image_Title = ExComParts::Child<engine::Image>(root, "Image_Title");
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    exCom_VideoBtn01 = ExComParts::Wrap<ExComVideoBtn01>(root, "BtnLayout/ExCom_VideoBtn01");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, "BtnLayout/ExCom_DiamondBtn");
    button_Free = ExComParts::Child<engine::Button>(root, "FreeButton");
    // A missing node is only logged; the later methods test their members before use, so the rest
    // of the screen still works.
    if (!button_Return || !exCom_VideoBtn01 || !exCom_DiamondBtn || !button_Free)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIWoodshedAddSpeed::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIWoodshedAddSpeed::OnClickReturn);
    if (button_Free) button_Free->onClick().AddListener(this, &UIWoodshedAddSpeed::OnClickFree);
}

void UIWoodshedAddSpeed::OnShow(const ShowArgs&) {
    guided = !GuideManager::Instance().IsSaveGuide(FreeGuideID);
    if (exCom_VideoBtn01) {
        // Paid buttons are enabled again whatever the outcome, so an advert that fails leaves the
        // offer open for another try.
        exCom_VideoBtn01->SetExCom(AD_Placement::WoodsAddSpeed, [this](bool ok, const std::any&) {
            SetPaidEnabled(true);
            if (ok) Grant(static_cast<int>(DOT_ClaimWay::Video));
        });
        exCom_VideoBtn01->SetActive(!guided);
    }
    ExComParts::Show(button_Free, guided);
    if (exCom_DiamondBtn) {
        exCom_DiamondBtn->SetActive(true);
        exCom_DiamondBtn->SetExCom(
            CommonData::Current().SkipAdsDiamondCost,
            [this](bool paid, const std::any&) {
                SetPaidEnabled(true);
                // Without payment nothing is granted and the screen stays open.
                if (!paid) return;
                Grant(static_cast<int>(DOT_ClaimWay::Diamond));
                // The spent diamonds are reported in addition to the claim that Grant reports.
                SDKHelper::Instance().Dot(DotID::DelItem, {ItemIds::Diamond, CommonData::Current().SkipAdsDiamondCost,
                                                            DotID::WoodsWork});
            },
            {}, true);
    }
    if (image_Title) IconSprites::SetByLang(image_Title.get(), TitleSprite);
}

void UIWoodshedAddSpeed::OnClose() {
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
}

void UIWoodshedAddSpeed::OnClickFree() {
    if (!guided) return;
    // Cleared before granting, so a second click while the screen is closing grants nothing.
    guided = false;
    Grant(static_cast<int>(DOT_ClaimWay::Normal));
}

// Common end of the free, advert and diamond claims. The choices are hidden before the close, so
// none can be pressed again while the screen goes away; `way` only affects the statistics.
void UIWoodshedAddSpeed::Grant(int way) {
    WoodshedManager::Instance().AddDoubleSpeed();
    HideChoices();
    UIManager::Instance().Close(AssetsName(), false, false);
    SDKHelper::Instance().Dot(DotID::WoodsWork, {way});
}

void UIWoodshedAddSpeed::HideChoices() {
    if (exCom_VideoBtn01) exCom_VideoBtn01->SetActive(false);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetActive(false);
    ExComParts::Show(button_Free, false);
}

void UIWoodshedAddSpeed::SetPaidEnabled(bool on) {
    if (exCom_VideoBtn01) exCom_VideoBtn01->SetEnable(on);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetEnable(on);
}

void UIWoodshedAddSpeed::OnClickReturn() { UIManager::Instance().Close(AssetsName()); }
