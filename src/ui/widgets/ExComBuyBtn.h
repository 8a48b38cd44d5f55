#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/purchases/IapManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Text.h"

/// The shared store price button over one instance of its template: starts the store
/// purchase of one product and shows its price, with a struck full price and the saving
/// when a dearer product is given as the full price. It grants nothing: the embedding
/// screen credits the product in its callback. Main thread only.
class ExComBuyBtn {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/Shop/ExCom_BuyBtn";
    using ProductPtr = IapManager::ProductPtr;
    /// `IapManager::Pay`'s answer, relayed: (true, product) once paid; (false, p) when a
    /// pending order of p was delivered instead; (false, null) when it failed.
    using CallBack = std::function<void(bool, ProductPtr)>;

    ProductPtr _Curproduct;
    /// The product whose price is shown as the full price; `_Curproduct` itself when none.
    ProductPtr _Orproduct;
    CallBack _callBack;
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button_self;
    engine::Ref<engine::Text> text_OrPrice;
    engine::Ref<engine::Text> text_Price;
    engine::Ref<engine::UiRect> recTrans_SellOff;
    engine::Ref<engine::Text> text_SellOff;

    explicit ExComBuyBtn(engine::UiRect* tans);
    ExComBuyBtn(const ExComBuyBtn&) = delete;
    ExComBuyBtn& operator=(const ExComBuyBtn&) = delete;
    /// Unhooks the button; a payment still running then answers no one.
    ~ExComBuyBtn();
    static std::unique_ptr<ExComBuyBtn> CreateInstance();
    void OnInite();

    /// Shows `aCurAip`'s price (and `aOrAip`'s, with the saving, when it is another
    /// product); clickable once the store has priced `aCurAip`.
    void SetExCom(ProductPtr aCurAip, ProductPtr aOrAip, CallBack aCallBack);
    /// Drops the products and the callback; the click stays bound.
    void CloseExCom();
    void OnClickBuy();
    /// The saving of `current` against `full` by their list prices: "40%" for 2.99 against 4.99.
    static std::string SellOffText(double full, double current);

private:
    void SetClickable(bool on);
    /// Reads as null once the wrapper is gone, for answers that come later.
    std::shared_ptr<ExComBuyBtn*> self_;
};
