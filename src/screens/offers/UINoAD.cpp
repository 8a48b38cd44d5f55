/*
 * Drives the screen that sells the ad-free card. Showing it closes the bar at HudPath, draws
 * either the price or a not-ready text, then listens for the products message, which runs the same
 * redraw. A purchase goes through IapManager, whose callback closes the screen by path. OnClose
 * reverses what OnShow did: it stops listening and shows the bar again.
 */
#include "screens/offers/UINoAD.h"

#include "data/account/BuffManager.h"
#include "data/purchases/IapManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/PurchaseTexts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

// pricesReady_ is bound to this object, so it must not stay registered when the screen is
// destroyed without OnClose. HasInstance keeps a late destruction from reaching for a manager that
// is gone.
UINoAD::~UINoAD() {
    if (MsgManager::HasInstance()) Listen(false);
}

void UINoAD::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::UiRect* root = RootAniTrans();
    buy.Bind(root, "BG/Button_Buy");
    text_NotReady = ExComParts::Child<engine::Text>(root, "BG/Text_NotReady");
    button_Close = ExComParts::Child<engine::Button>(root, "BG/Button_Close");
    if (!buy.button || !button_Close)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UINoAD::OnAwake() {
    if (buy.button) buy.button->onClick().AddListener(this, &UINoAD::OnClickBuy);
    if (button_Close) button_Close->onClick().AddListener(this, &UINoAD::OnClickClose);
}

// Repeated calls with the same value do nothing, so OnClose followed by the destructor unregisters
// once.
void UINoAD::Listen(bool on) {
    if (on == listening_) return;
    listening_ = on;
    if (on) MsgManager::Instance().Register(BattleMsg::IAPProductsReady, pricesReady_);
    else MsgManager::Instance().UnRegister(BattleMsg::IAPProductsReady, pricesReady_);
}

void UINoAD::OnShow(const ShowArgs&) {
    UIManager::Instance().Close(HudPath);
    RefreshPrice();
    Listen(true);
}

// The unused argument makes the method fit the message handler; OnShow calls it with none.
void UINoAD::RefreshPrice(MsgArgs*) {
    const IapManager::ProductPtr product = IapManager::Instance().AdFree();
    const bool ready = product && product->IsPriceReady();
    ExComParts::Show(buy.button, ready);
    ExComParts::Show(text_NotReady, !ready);
    if (ready && buy.text_Price) buy.text_Price->SetText(PurchaseTexts::Price(product.get()));
    if (!ready && text_NotReady) text_NotReady->SetText(Formula::GetLanguage(NotReadyText));
}

void UINoAD::OnClickBuy() {
    const IapManager::ProductPtr product = IapManager::Instance().AdFree();
    if (!product || !product->IsPriceReady()) return;
    // Captures the product but not `this`, so the answer may arrive after the screen is gone.
    IapManager::Instance().Pay(product, [product](bool ok, const IapManager::ProductPtr& reported) {
        if (ok) BuffManager::Instance().AddComBuff(AdFreeBuff, 0);
        // A pending order of the card completed in place of the payment also ends the offer.
        if (ok || reported == product) UIManager::Instance().Close(Path);
    });
}

void UINoAD::OnClickClose() { UIManager::Instance().Close(Path); }

void UINoAD::OnClose() {
    Listen(false);
    UIManager::Instance().Show(HudPath);
}
