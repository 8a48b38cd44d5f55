/*
 * Offers the first product of the gem list when diamonds run short and pays it out. OnShow picks
 * the product and paints its amount and price; RefreshBonus then paints the bonus, and does so
 * again on activity changes until OnClose disconnects the handlers. A purchase click carries the
 * product and the bonus of that moment into the payment's callback. The callback credits first and
 * consults the screen afterwards, just to decide whether there is still something to close.
 */
#include "screens/shop/UIBuyDiamond.h"

#include <utility>

#include "data/items/ItemManager.h"
#include "data/activities/ZarnetIapDiamondsActivity.h"
#include "engine/anim/TweenAnimation.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "screens/shop/ShopPopups.h"
#include "screens/shop/UIBuyPopup_Iap.h"
#include "ui/widgets/ExComParts.h"
#include "ui/PurchaseTexts.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

namespace {

/// Pays out a diamond purchase under the bonus noted at the click.
void CreditDiamonds(const IapProduct& bought, IapManager::DiamondsBonus bonus) {
    const IapManager::ItemCountDic grant = IapManager::Instance().GrantDiamonds(bought, bonus);
    const int* count = grant.TryGet(ItemManager::DIAMONDS);
    // A grant without diamonds opens no award and reports nothing.
    if (!count) return;
    ItemManager::Instance().OpenAward(ItemManager::DIAMONDS, *count, nullptr, true);
    SDKHelper::Instance().Dot(DotID::GetItem, {ItemManager::DIAMONDS, *count, DotID::ItemNotEnoughByIap});
}

}  // namespace

// Payment callbacks hold their own copy of the shared pointer, so the slot outlives the screen,
// and clearing it here is how they learn that the screen is destroyed.
UIBuyDiamond::~UIBuyDiamond() { *self_ = nullptr; }

void UIBuyDiamond::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    button_GotoShopBtn = Child<engine::Button>(root, "GotoShopBtn");
    text_Num = Child<engine::Text>(root, "Item/Text_Num");
    button_Return = Child<engine::Button>(root, "Button_Return");
    button_Purchase = Child<engine::Button>(root, "BG/Button_Purchase");
    text_PriceIap = Child<engine::Text>(root, "BG/Button_Purchase/Text_PriceIap");
    recTrans_BG_Bonus = ChildRect(root, "BG/_BG_Bonus");
    text_LC_500434 = Child<engine::Text>(root, "BG/_BG_Bonus/LC_500434");
    text_Price = Child<engine::Text>(root, "BG/_BG_Bonus/Text_Price");
    text_IapNum = Child<engine::Text>(root, "BG/Image_Num/Text_IapNum");
    // Comes after the lookups because it takes raw pointers to the two texts found just above.
    bonusTurns.Bind(text_Price.get(), text_LC_500434.get());
}

void UIBuyDiamond::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuyDiamond::OnClickReturn);
    if (button_GotoShopBtn) button_GotoShopBtn->onClick().AddListener(this, &UIBuyDiamond::OnClickGotoShop);
}

void UIBuyDiamond::OnShow(const ShowArgs& args) {
    // The type must match exactly: a shortfall passed as a plain int reads as 0.
    const auto shortfall = ShopPopups::ArgAt<std::int64_t>(args, 0);
    if (text_Num) text_Num->SetText("+" + Formula::FormatNumber(static_cast<double>(shortfall)));
    const auto& gems = IapManager::Instance().GemProductsList();
    // With an empty list the product stays null: the amount reads 0, no bonus shows and a purchase
    // click does nothing.
    product = gems.empty() ? nullptr : gems.front();
    if (text_IapNum) {
        const auto rewards = product ? product->RewardsList() : std::vector<ItemIDNum>{};
        text_IapNum->SetText(Formula::GetLanguage(DiamondsText) + "+" +
                             PurchaseTexts::N0(rewards.empty() ? 0 : rewards.front().Num));
    }
    if (text_PriceIap) text_PriceIap->SetText(PurchaseTexts::Price(product.get()));
    if (button_Purchase) {
        // Cleared first so that a repeated OnShow does not stack listeners, which would start
        // several payments from one click.
        button_Purchase->onClick().RemoveAllListeners();
        button_Purchase->onClick().AddListener(this, &UIBuyDiamond::OnClickPurchase);
    }
    ExComParts::Show(recTrans_BG_Bonus, false);
    RefreshBonus();
    ZarnetActivityManager& activities = ZarnetActivityManager::Instance();
    // Both handlers capture this screen, so they have to be cut in OnClose before it can go away.
    stateChanged_ = activities.OnActivityStateChanged.Connect([this](ZarnetActivity& a) { OnActivityStateChanged(a); });
    listChanged_ = activities.OnActivityDataListChanged.Connect([this] { RefreshBonus(); });
}

void UIBuyDiamond::OnClose() {
    bonusTurns.Reset();
    stateChanged_.Disconnect();
    listChanged_.Disconnect();
}

// Which activity changed is not known yet below the activities themselves, so every
// change refreshes; a refresh only repaints the panel.
void UIBuyDiamond::OnActivityStateChanged(ZarnetActivity& activity) {
    if (dynamic_cast<ZarnetIapDiamondsActivity*>(&activity)) RefreshBonus();
}

// The panel is hidden up front, so the early returns leave no old bonus on display.
void UIBuyDiamond::RefreshBonus() {
    ExComParts::Show(recTrans_BG_Bonus, false);
    if (!product) return;
    const IapManager::DiamondsBonus bonus = IapManager::Instance().DiamondsBonusOf(*product);
    if (!bonus.HasBonus()) {
        bonusTurns.Stop();
        return;
    }
    ExComParts::Show(recTrans_BG_Bonus, true);
    const IapManager::ItemCountDic rewards = product->RewardsDic();
    const int* diamonds = rewards.TryGet(ItemManager::DIAMONDS);
    // Just the part on top of the normal amount: a bonus of 2 times on 300 diamonds gives (2 - 1)
    // × 300 = 300. The cast widens before multiplying, so a large product does not overflow an
    // int.
    const std::int64_t extra = static_cast<std::int64_t>(bonus.times - 1) * (diamonds ? *diamonds : 0);
    if (text_Price) text_Price->SetText("+" + PurchaseTexts::N0(extra));
    // A refresh can arrive while the texts already take turns, so the old turns are dropped before
    // new ones start.
    bonusTurns.Reset();
    bonusTurns.StartAfter(BonusTurnSeconds, false);
}

void UIBuyDiamond::OnClickPurchase() {
    if (!product || !product->IsPriceReady()) return;
    IapManager& iap = IapManager::Instance();
    // Noted now: the purchase record made before the answer ends the first-purchase bonus.
    const IapManager::DiamondsBonus bonus = iap.DiamondsBonusOf(*product);
    // The lambda holds the product, the bonus and the shared slot but not the screen itself, so it
    // can run after the pop-up is gone. A failed answer naming another product leaves the pop-up
    // open.
    iap.Pay(product, [self = self_, bought = product, bonus](bool success, IapManager::ProductPtr answered) {
        if (success) CreditDiamonds(*bought, bonus);
        // A pending order of this product was delivered by the purchase pipeline itself.
        const bool done = success || (answered && answered == bought);
        if (done && *self) ShopPopups::Close(Path);
    });
}

void UIBuyDiamond::OnClickReturn() {
    // The row id goes in as an int, the type UIBuyPopup_Iap reads its first argument as.
    UIHud::OpenScreen(UIBuyPopup_Iap::Path, {ReturnOffersRow});
    ShopPopups::Close(Path);
}

void UIBuyDiamond::OnClickGotoShop() {
    ShopPopups::OpenNewShop({0.0f});
    ShopPopups::Close(Path);
}
