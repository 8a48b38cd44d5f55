/*
 * Runs the shared price button. The click is bound once, while SetExCom swaps the product, the
 * full-price product and the callback behind it. A press locks the button, starts the payment,
 * relays the answer to the callback and unlocks it again. The payment holds a shared slot instead
 * of the widget, so an answer may outlast it.
 */
#include "ui/widgets/ExComBuyBtn.h"

#include <fmt/format.h>

#include "ui/widgets/ExComParts.h"
#include "ui/PurchaseTexts.h"

using ExComParts::Child;
using ExComParts::ChildRect;
using ExComParts::Show;

ExComBuyBtn::ExComBuyBtn(engine::UiRect* tans) : recTrans(tans), self_(std::make_shared<ExComBuyBtn*>(this)) {
    button_self = tans ? tans->gameObject()->GetComponent<engine::Button>() : nullptr;
    text_OrPrice = Child<engine::Text>(tans, "OrPrice");
    text_Price = Child<engine::Text>(tans, "Price");
    recTrans_SellOff = ChildRect(tans, "_SellOff");
    text_SellOff = Child<engine::Text>(tans, "_SellOff/zhekou/Text_SellOff");
    OnInite();
}

ExComBuyBtn::~ExComBuyBtn() {
    *self_ = nullptr;
    // The button object can outlive this wrapper and must not keep calling it.
    if (button_self) button_self->onClick().RemoveListener(this, &ExComBuyBtn::OnClickBuy);
}

std::unique_ptr<ExComBuyBtn> ExComBuyBtn::CreateInstance() { return ExComParts::Create<ExComBuyBtn>(); }

void ExComBuyBtn::OnInite() {
    if (button_self) button_self->onClick().AddListener(this, &ExComBuyBtn::OnClickBuy);
}

void ExComBuyBtn::SetExCom(ProductPtr aCurAip, ProductPtr aOrAip, CallBack aCallBack) {
    SetClickable(true);
    _Curproduct = std::move(aCurAip);
    _Orproduct = std::move(aOrAip);
    _callBack = std::move(aCallBack);
    if (text_Price) text_Price->SetText(PurchaseTexts::Price(_Curproduct.get()));
    // Compares the product pointers, so passing the same product twice means no struck price and
    // no badge.
    const bool saving = _Orproduct && _Orproduct != _Curproduct;
    Show(text_OrPrice, saving);
    Show(recTrans_SellOff, saving);
    if (saving) {
        if (text_OrPrice) text_OrPrice->SetText(PurchaseTexts::Price(_Orproduct.get()));
        // The saving comes from the configured prices, not from the store's price texts shown on
        // the button.
        if (text_SellOff && _Curproduct)
            text_SellOff->SetText(SellOffText(_Orproduct->config->Price, _Curproduct->config->Price));
    }
    SetClickable(_Curproduct && _Curproduct->IsPriceReady());
}

void ExComBuyBtn::CloseExCom() {
    // A payment still running then finds an empty callback, but it does unlock the button.
    _Curproduct = nullptr;
    _Orproduct = nullptr;
    _callBack = nullptr;
}

void ExComBuyBtn::OnClickBuy() {
    if (!_Curproduct || !_Curproduct->IsPriceReady()) return;
    // Locked before paying, so a second press cannot start a second payment.
    SetClickable(false);
    IapManager::Instance().Pay(_Curproduct, [self = self_](bool success, ProductPtr product) {
        ExComBuyBtn* button = *self;
        if (!button) return;
        // Copied: the embedding screen may close the widget from its callback.
        if (CallBack callBack = button->_callBack) callBack(success, product);
        // Read again because the callback may have destroyed the widget.
        if (*self) button->SetClickable(true);
    });
}

std::string ExComBuyBtn::SellOffText(double full, double current) {
    // From 20 to 15 is (20 - 15) / 20 * 100, shown as "25%". A full price of 0 gives "0%" instead
    // of dividing by zero.
    const double saving = full > 0 ? (full - current) / full * 100 : 0;
    return fmt::format("{:.0f}%", saving);
}

void ExComBuyBtn::SetClickable(bool on) {
    ExComParts::SetClickable(button_self.get(), recTrans.get(), on);
}
