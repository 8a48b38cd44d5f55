/*
 * Shows the chosen fragment pack and sells it. SetExCom redraws everything from the shop's chosen
 * fragment and the account's remaining purchases, and binds the buttons afresh. A purchase grants
 * the fragment, uses up one purchase, clears the choice and then tells the host through the
 * callback. The pop-up's exit and the payment's answer can come late, so both reach the widget
 * through a shared slot that the destructor clears.
 */
#include "ui/widgets/ExComAdvancedFrag.h"

#include <any>
#include <string>

#include "data/account/AccountManager.h"
#include "data/items/ItemManager.h"
#include "data/shop/ShopNewManager.h"
#include "framework/Formula.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/PurchaseTexts.h"
#include "ui/popups/UIHud.h"

using ExComParts::Child;
using ExComParts::ChildRect;
using NuvoFramework::Persistent::AccountManager;
using NuvoFramework::Persistent::ShopNewManager;

ExComAdvancedFrag::ExComAdvancedFrag(engine::UiRect* root) : recTrans(root) {
    button_Purchase = Child<engine::Button>(root, "Button_Purchase_AdvancedFrag");
    recTrans_SellOff = ChildRect(root, "Button_Purchase_AdvancedFrag/_SellOff_AdvancedFrag");
    text_SellOff =
        Child<engine::Text>(root, "Button_Purchase_AdvancedFrag/_SellOff_AdvancedFrag/zhekou/Text_SellOff_AdvancedFrag");
    text_Price = Child<engine::Text>(root, "Button_Purchase_AdvancedFrag/Text_Price_AdvancedFrag");
    button_Add = Child<engine::Button>(root, "Button_Add_AdvancedFrag");
    recTrans_ItemIcon = ChildRect(root, "ExCom_ItemIcon");
    // The icon wrapper exists only when its rect was found, so later uses check it for null.
    exCom_ItemIcon = recTrans_ItemIcon ? std::make_unique<ExComItemIcon>(recTrans_ItemIcon.get()) : nullptr;
    recTrans_TipAdd = ChildRect(root, "Image_Tip_Add_AdvancedFrag");
    text_LeftTimes = Child<engine::Text>(root, "TextLeftTimes_AdvancedFrag");
}

// Callbacks still holding the slot now read null and leave the widget alone.
ExComAdvancedFrag::~ExComAdvancedFrag() { *self_ = nullptr; }

void ExComAdvancedFrag::SetExCom(CallBack aCallBack) {
    _callBack = std::move(aCallBack);
    // SetExCom may run again on the same widget; without clearing first, one press would call the
    // handler several times.
    if (button_Purchase) button_Purchase->onClick().RemoveAllListeners();
    ShopNewManager& shop = ShopNewManager::Instance();
    const int frag = shop.ChoosedFrag;
    const auto* account = AccountManager::Instance().LocalData();
    const int left = account ? account->leftChooseAbleFragPurchaseTimes : 0;
    // Needs a chosen fragment and a purchase left. The choice is -1 after a purchase, and a
    // missing account counts as 0 left.
    const bool showing = frag >= 1 && left > 0;
    ExComParts::Show(button_Purchase, showing);
    ExComParts::Show(recTrans_ItemIcon, showing);
    // Dropped before the check, so a pack that is not showing leaves no old product to pay for.
    product_ = nullptr;
    if (showing) {
        product_ = shop.GetFragIapProduct(frag);
        if (button_Purchase) button_Purchase->onClick().AddListener(this, &ExComAdvancedFrag::OnClickPurchase);
        const int discount = shop.GetFragDiscount(frag);
        ExComParts::Show(recTrans_SellOff, discount > 0);
        if (text_SellOff) text_SellOff->SetText(std::to_string(discount) + "%");
        if (text_Price) text_Price->SetText(PurchaseTexts::Price(product_.get()));
        if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(frag);
    }
    // Written even when the pack is hidden, so the player still sees a count of 0.
    if (text_LeftTimes) text_LeftTimes->SetText(Formula::GetLanguage(LeftTimesText) + std::to_string(left));
    if (button_Add) {
        button_Add->onClick().RemoveAllListeners();
        // When no more packs can be bought, the button stays visible but gets no handler here.
        if (AccountManager::Instance().CanPurchaseChooseAbleFrag())
            button_Add->onClick().AddListener(this, &ExComAdvancedFrag::OnClickAdd);
    }
}

void ExComAdvancedFrag::HideAll() { ExComParts::Show(button_Purchase, false); }

// Only the host's callback goes; a payment already running still grants its fragment.
void ExComAdvancedFrag::CloseExCom() { _callBack = nullptr; }

void ExComAdvancedFrag::OnClickAdd() {
    // Holds the slot instead of this, because the pop-up may exit after the widget has gone.
    std::function<void()> exit = [self = self_] {
        if (*self && (*self)->_callBack) (*self)->_callBack(nullptr);
    };
    UIHud::OpenScreen(ChooseFragPopupPath, {exit});
}

void ExComAdvancedFrag::OnClickPurchase() {
    // Nothing to pay for when no pack is showing or the store has not priced it yet.
    if (!product_ || !product_->IsPriceReady()) return;
    ShopNewManager& shop = ShopNewManager::Instance();
    // Fragment and count are fixed at the press, so choosing another one while the payment runs
    // does not change what is granted.
    const int frag = shop.ChoosedFrag;
    const int num = shop.GetFragNum(frag);
    // The answer may come after the widget has gone: the grant does not depend on it.
    IapManager::Instance().Pay(product_, [self = self_, frag, num](bool success, IapManager::ProductPtr answered) {
        if (success) {
            SDKHelper& sdk = SDKHelper::Instance();
            sdk.Dot(DotID::GetItem, {frag, num, DotID::ShopBuyCharChoose});
            sdk.Dot(DotID::ShopBuyCharChoose);
            ItemManager::Instance().OpenAward(frag, num, nullptr, true);
            AccountManager::Instance().UsePurchaseChooseAbleFragTimes();
            // Cleared before the callback, so a host that calls SetExCom from it finds no choice
            // and hides the pack.
            ShopNewManager::Instance().ChoosedFrag = -1;
            if (*self && (*self)->_callBack) (*self)->_callBack(nullptr);
            return;
        }
        // Other failed payments end without a word to the host.
        if (answered && (answered->IsDiamond() || answered->IsGrowPack()) && *self && (*self)->_callBack)
            (*self)->_callBack(answered);
    });
}
