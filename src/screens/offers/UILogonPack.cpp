/*
 * Runs a timed offer for a single product. OnShow fills the price, the role and the reward cells,
 * then Listen starts the tick that drives the countdown and the handler that redraws the price
 * once the store's products are ready. The close button, the end of the offer and a purchase that
 * reaches the limit all leave through OnCloseBtnClicked, which runs the caller's callback before
 * asking UIManager to close. OnClose then clears the cells and restores the top bar.
 */
#include "screens/offers/UILogonPack.h"

#include <utility>

#include "config/ItemConfig.h"
#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "screens/offers/GrowPackCells.h"
#include "screens/offers/OfferTopBar.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/PurchaseTexts.h"
#include "ui/listview/RondixFill.h"
#include "ui/listview/RondixHorizontalRect.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

// The handler is bound to this object, so it must not stay registered after it. At shutdown the
// message manager may already be gone, and then there is nothing to unregister from.
UILogonPack::~UILogonPack() {
    if (MsgManager::HasInstance()) Listen(false);
}

void UILogonPack::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    button_Exit = ExComParts::Child<engine::Button>(root, "BG/Button_Exit");
    buy.Bind(root, "BG/Button_Buy");
    text_NotReady = ExComParts::Child<engine::Text>(root, "BG/Text_NotReady");
    text_Timer = ExComParts::Child<engine::Text>(root, "BG/Text_Timer");
    recTrans_Role = ExComParts::ChildRect(root, "BG/_Role");
    role.Bind(recTrans_Role.get());
    loop_Rewards = ExComParts::Child<RondixHorizontalRect>(root, "BG/Scroll View");
    if (!button_Exit || !buy.button || !loop_Rewards)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UILogonPack::OnAwake() {
    if (button_Exit) button_Exit->onClick().AddListener(this, &UILogonPack::OnCloseBtnClicked);
    if (buy.button) buy.button->onClick().AddListener(this, &UILogonPack::OnBuyBtnClicked);
}

// In seconds: an unlock at T with 72 hours ends at T + 259200. A missing config also gives 72
// hours, and a missing account counts as unlocked at 0.
std::int64_t UILogonPack::EndTime() {
    const AccountLocalData* account = AccountManager::Instance().LocalData();
    const CommonData* common = CommonData::Instance.get();
    const std::int64_t hours = common ? common->LogonPackDur : 72;
    return (account ? account->logonPackUnlockTime : 0) + hours * 3600;
}

void UILogonPack::OnShow(const ShowArgs& args) {
    const auto* action = ShowArg<std::function<void()>>(args, 0);
    m_callBack = action ? *action : nullptr;
    RefreshPrice();
    RefreshRole();
    const IapManager::ProductPtr product = IapManager::Instance().LogonPack();
    std::vector<ItemIDNum> rewards = product ? product->RewardsList() : std::vector<ItemIDNum>{};
    // The filler captures the list by value, so it stays valid after OnShow returns. Its bounds
    // check drops a row outside that list.
    RondixFill::Rows<ElementLogonPack>(loop_Rewards.get(), static_cast<int>(rewards.size()),
                                       [rewards](int row, BaseScrollElement* cell) {
                                           auto* c = dynamic_cast<ElementLogonPack*>(cell);
                                           if (!c || row < 0 || row >= static_cast<int>(rewards.size())) return;
                                           const ItemIDNum& item = rewards[static_cast<std::size_t>(row)];
                                           ShowItemCount(*c, item.ID, item.Num);
                                       });
    Listen(true);
    OfferTopBar::Show();
}

void UILogonPack::Listen(bool on) {
    // Makes repeated calls harmless: closing calls this from OnCloseBtnClicked and again from
    // OnClose, while the handler must be registered and unregistered once.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        tick_.Start([this] { Tick(); });
        MsgManager::Instance().Register(BattleMsg::IAPProductsReady, pricesReady_);
        return;
    }
    tick_.Stop();
    MsgManager::Instance().UnRegister(BattleMsg::IAPProductsReady, pricesReady_);
}

void UILogonPack::RefreshPrice(MsgArgs*) {
    const IapManager::ProductPtr product = IapManager::Instance().LogonPack();
    // A missing product counts as not ready. The buy button and the waiting text exclude each
    // other, so nothing can be tapped before a price is known.
    const bool ready = product && product->IsPriceReady();
    ExComParts::Show(buy.button, ready);
    ExComParts::Show(text_NotReady, !ready);
    if (text_NotReady && !ready) text_NotReady->SetText(Formula::GetLanguage(NotReadyText));
    if (ready && buy.text_Price) buy.text_Price->SetText(PurchaseTexts::Price(product.get()));
    const CommonData* common = CommonData::Instance.get();
    buy.ShowDiscount(common ? common->LogonPackDiscount : 70);
}

void UILogonPack::RefreshRole() {
    // The first reward of item type 1 or 5 gives the role through its Arg1. A found role is kept
    // for later showings; with no product yet it stays negative, and the next showing searches
    // again.
    if (roleID < 0) {
        const IapManager::ProductPtr product = IapManager::Instance().LogonPack();
        for (const ItemIDNum& item : product ? product->RewardsList() : std::vector<ItemIDNum>{}) {
            const ItemConfig* row = ItemConfig::GetConfigByID(item.ID);
            if (row && (row->Type == 1 || row->Type == 5)) {
                roleID = row->Arg1;
                break;
            }
        }
    }
    ExComParts::Show(recTrans_Role, roleID > 0);
    if (roleID > 0) role.Show(roleID);
}

void UILogonPack::Tick() {
    const std::int64_t remaining = EndTime() - TimeTools::GetTimeStamp();
    // With one second left the countdown still shows; at zero or below the screen leaves.
    if (remaining < 1) {
        OnCloseBtnClicked();
        return;
    }
    if (text_Timer) text_Timer->SetText(TimeTools::GetTimeWithFreeFormat(remaining));
}

void UILogonPack::OnBuyBtnClicked() {
    const IapManager::ProductPtr product = IapManager::Instance().LogonPack();
    if (!product) return;
    // The payment may answer after the screen has gone, so the callback holds the product instead
    // of this and looks the screen up by path when it has to close it.
    IapManager::Instance().Pay(product, [product](bool ok, const IapManager::ProductPtr& reported) {
        auto closeIfUsedUp = [product] {
            auto* ui = dynamic_cast<UILogonPack*>(UIManager::Instance().GetUIByName(Path));
            if (ui && ui->IsShowing() && product->IsReachLimit()) ui->OnCloseBtnClicked();
        };
        if (!ok) {
            // A failure still closes the screen when it names this very product and the product
            // has reached its limit.
            if (reported == product) closeIfUsedUp();
            return;
        }
        ItemManager::Instance().OpenAward(
            product->RewardsDic(),
            [closeIfUsedUp](const ItemManager::ItemCountDic& granted) {
                for (const auto& [id, count] : granted)
                    SDKHelper::Instance().Dot(DotID::GetItem, {id, count, DotID::FirstLogonPack});
                closeIfUsedUp();
            },
            1, true);
    });
}

void UILogonPack::OnCloseBtnClicked() {
    // The member is emptied before the call, so a second pass through here, even from inside the
    // callback, finds nothing to run.
    if (std::function<void()> action = std::exchange(m_callBack, nullptr)) action();
    // A second frame past the end, or a second tap, before the close tween ends changes nothing.
    Listen(false);
    UIManager::Instance().Close(Path);
}

void UILogonPack::OnClose() {
    if (loop_Rewards) loop_Rewards->ClearCells();
    // Covers a close that did not come through OnCloseBtnClicked; otherwise the tick would keep
    // running on a closed screen.
    Listen(false);
    OfferTopBar::Restore();
}
