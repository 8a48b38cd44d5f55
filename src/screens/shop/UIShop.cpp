/*
 * Shows the shop goods with a refresh row that holds either a running countdown or a usable
 * refresh button. RefreshShoopGoods sets the whole state from the shop data on show and after a
 * refresh click. Between those calls OnTick drives UpdateCountdown, which can only move things
 * forward: from timer to button, or to a hidden row. Listen holds the message, new-day and frame
 * subscriptions for as long as the screen is open.
 */
#include "screens/shop/UIShop.h"

#include <algorithm>

#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/shop/ShopDataManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"
#include "platform/DotID.h"
#include "platform/SDKHelper.h"
#include "screens/shop/ElementShopItem.h"
#include "screens/shop/ShopPopups.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/HudState.h"
#include "ui/core/UIManager.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

UIShop::~UIShop() { Listen(false); }

void UIShop::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Normal);
    SetIsAdaptAnchors(true);
    engine::UiRect* root = RootAniTrans();
    exCom_ShopGem = ExComParts::Wrap<ExComShopGem>(root, "_ShopGem");
    recTrans_RefreshInfo_Root = ChildRect(root, "_RefreshInfo_Root");
    text_RefreshTimer = Child<engine::Text>(root, "_RefreshInfo_Root/RefreshTimer");
    button_RefreshImmity = Child<engine::Button>(root, "_RefreshInfo_Root/Button_RefreshImmity");
    loop_List = Child<RondixVerticalRect>(root, "List");
    button_Return = Child<engine::Button>(root, "Button_Return");
}

void UIShop::OnAwake() {
    if (button_RefreshImmity) button_RefreshImmity->onClick().AddListener(this, &UIShop::OnClickRefresh);
    if (button_Return) button_Return->onClick().AddListener(this, &UIShop::OnClickReturn);
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementShopItem>();
            // The argument is ignored: any purchase rebuilds the whole list from the shop data.
            cell->OnBuyShoopGoods = [this](int) { RefillList(); };
            return cell;
        };
}

// Existing subscriptions are dropped first even when switching on, so a second show without a
// close cannot leave two frame callbacks running. The keys returned by Add are kept because
// removal needs them. The HasInstance tests matter for the destructor, which may run after those
// objects are gone.
void UIShop::Listen(bool on) {
    if (listening_) {
        if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::ShopGoodsRedRefresh, redHandler_);
        if (FuncRecordManager::HasInstance()) FuncRecordManager::Instance().NewDayAction.Remove(dayKey_);
        if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(tickKey_);
        listening_ = false;
    }
    if (!on) return;
    MsgManager::Instance().Register(BattleMsg::ShopGoodsRedRefresh, redHandler_);
    dayKey_ = FuncRecordManager::Instance().NewDayAction.Add([this] { OnDayRefresh(); });
    tickKey_ = GameDriver::Instance()->UpdateEventHandler.Add([this] { OnTick(); });
    listening_ = true;
}

void UIShop::OnShow(const ShowArgs&) {
    HudState::Send({HudAnchor::MiddleCenter, true, ItemManager::DIAMONDS, ItemManager::COIN, ItemManager::BRICK,
                    ItemManager::WOOD});
    Listen(true);
    RefreshShoopGoods();
    if (exCom_ShopGem) exCom_ShopGem->SetExCom();
    // Starts a full second from this show and drops any fraction left from the last time the
    // screen was open.
    curTime = 0;
    UpdateCountdown();
}

void UIShop::OnClose() {
    Listen(false);
    if (exCom_ShopGem) exCom_ShopGem->CloseExCom();
}

void UIShop::RefillList() {
    if (!loop_List) return;
    // The order matters: old cells go first, then the new count is set, and RefillCells builds
    // rows from that count. Missing shop data gives an empty list.
    loop_List->ClearCells();
    const ShopDataLocalData* data = ShopDataManager::Instance().LocalData();
    loop_List->totalCount = data ? static_cast<int>(data->ShopGoods_List.size()) : 0;
    loop_List->RefillCells(0);
}

void UIShop::RefreshShoopGoods() {
    RefillList();
    ShopDataManager& shop = ShopDataManager::Instance();
    shop.BuyGoodsRed = false;
    const ShopDataLocalData& data = shop.Data();
    // Once the allowed number of refreshes is used up, the whole row is hidden and the timer and
    // button need no update.
    if (data.ShopGoodsRefreshCount >= CommonData::Current().Shop_GoodsRefreshCount) {
        ExComParts::Show(recTrans_RefreshInfo_Root, false);
        return;
    }
    ExComParts::Show(recTrans_RefreshInfo_Root, true);
    const std::int64_t left = data.TimeStamp_NextAutoRefresh_ShopGoods - TimeTools::GetTimeStamp();
    // Timer and button exclude each other: while time is left the timer shows and the button is
    // disabled, and from zero on it is the reverse.
    const bool waiting = left > 0;
    ExComParts::SetClickable(button_RefreshImmity.get(), button_RefreshImmity ? button_RefreshImmity->transform() : nullptr,
                             !waiting);
    ExComParts::Show(text_RefreshTimer, waiting);
    if (waiting && text_RefreshTimer) text_RefreshTimer->SetText(TimeTools::GetTimeWithFreeFormat(std::max<std::int64_t>(left, 0)));
}

void UIShop::OnTick() {
    curTime += engine::Time::deltaTime();
    // The remainder is carried over, so the countdown keeps pace at any frame rate. With 0.4
    // stored, a frame of 2.3 seconds gives 2.7: two updates run and 0.7 remains.
    while (curTime >= 1) {
        curTime -= 1;
        UpdateCountdown();
    }
}

void UIShop::UpdateCountdown() {
    const ShopDataLocalData& data = ShopDataManager::Instance().Data();
    const bool shown = recTrans_RefreshInfo_Root && recTrans_RefreshInfo_Root->gameObject()->IsActiveSelf();
    if (data.ShopGoodsRefreshCount >= CommonData::Current().Shop_GoodsRefreshCount) {
        if (shown) ExComParts::Show(recTrans_RefreshInfo_Root, false);
        return;
    }
    const std::int64_t left = data.TimeStamp_NextAutoRefresh_ShopGoods - TimeTools::GetTimeStamp();
    if (left >= 0) {
        // Only the text changes here; whether the timer is visible was decided by
        // RefreshShoopGoods.
        if (text_RefreshTimer) text_RefreshTimer->SetText(TimeTools::GetTimeWithFreeFormat(left));
    } else if (text_RefreshTimer && text_RefreshTimer->gameObject()->IsActiveSelf()) {
        ExComParts::SetClickable(button_RefreshImmity.get(), button_RefreshImmity->transform(), true);
        ExComParts::Show(text_RefreshTimer, false);
    }
}

void UIShop::OnClickRefresh() {
    ShopDataManager::Instance().OnClickRefreshShoopGoods_ByClick();
    // Needed after the click because the per-second update never disables the button or brings the
    // timer back.
    RefreshShoopGoods();
    SDKHelper::Instance().Dot(DotID::ShopGoodsRefresh);
}

void UIShop::OnClickReturn() {
    // The new HUD state is sent after the close and replaces the set from OnShow, leaving out
    // brick.
    UIManager::Instance().Close(Path);
    HudState::Send({HudAnchor::MiddleCenter, true, ItemManager::COIN, ItemManager::WOOD, ItemManager::DIAMONDS});
}
