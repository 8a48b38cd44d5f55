/*
 * Pages through offer packs on a strip whose slot 1 holds the current page, with its neighbours in
 * the slots beside it. Refresh is the centre: it reads the list again and rebuilds slots, arrows
 * and buy area from curDataIdx, and showing the screen, data events, finished slides and failed
 * grow-pack purchases all lead to it. Showing subscribes to events and closing undoes that. A
 * purchase can outlast the screen, so its answer looks the pager up by path and grants the rewards
 * even when none is found.
 */
#include "screens/offers/GrowPackPager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/GrowPacksConfig.h"
#include "data/items/ItemManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEvent.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "screens/offers/OfferTopBar.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/PurchaseTexts.h"
#include "ui/core/TouchEventHandler.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

// Covers destruction without a close; after a normal close the call does nothing.
GrowPackPager::~GrowPackPager() { Subscribe(false); }

void GrowPackPager::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    button_Exit = ExComParts::Child<engine::Button>(root, "BG/Button_Exit");
    button_Left = ExComParts::Child<engine::Button>(root, "BG/Button_Left");
    button_Right = ExComParts::Child<engine::Button>(root, "BG/Button_Right");
    recTrans_Strip = ExComParts::ChildRect(root, "BG/_Strip");
    strip_Touch = ExComParts::Child<TouchEventHandler>(root, "BG/_Strip");
    if (recTrans_Strip) anis = AnimationManager::GetAllAnim(recTrans_Strip->gameObject());
    for (int i = 0; i < SlotCount; ++i) {
        slots[static_cast<std::size_t>(i)] = ExComParts::ChildRect(root, "BG/_Strip/Slot (" + std::to_string(i) + ")");
        if (slots[static_cast<std::size_t>(i)]) BindSlot(i, slots[static_cast<std::size_t>(i)].get());
    }
    recTrans_Dots = ExComParts::ChildRect(root, "BG/_Dots");
    buy.Bind(root, "BG/Button_Buy");
    text_NotReady = ExComParts::Child<engine::Text>(root, "BG/Text_NotReady");
    text_Timer = ExComParts::Child<engine::Text>(root, "BG/Text_Timer");
    if (!button_Exit || !recTrans_Strip || !buy.button || !slots[1])
        Log::Error(AssetsName() + ": the template lacks a node the screen needs", LogColor::red);
}

void GrowPackPager::OnAwake() {
    if (button_Exit) button_Exit->onClick().AddListener(this, &GrowPackPager::OnExitBtnClicked);
    if (button_Left) button_Left->onClick().AddListener(this, &GrowPackPager::OnLeftClicked);
    if (button_Right) button_Right->onClick().AddListener(this, &GrowPackPager::OnRightClicked);
    if (buy.button) buy.button->onClick().AddListener(this, &GrowPackPager::OnPurchaseBtnClicked);
}

void GrowPackPager::ReadShowArgs(const ShowArgs& args) {
    // With fewer than two arguments both are ignored, which leaves the defaults set by OnShow:
    // page 0 and no callback.
    if (args.size() < 2) return;
    const int* page = ShowArg<int>(args, 0);
    curDataIdx = page ? *page : 0;
    const auto* action = ShowArg<std::function<void()>>(args, 1);
    m_callBack = action ? *action : nullptr;
}

void GrowPackPager::OnShow(const ShowArgs& args) {
    // The screen can be shown again, so the page and callback of an earlier showing are cleared
    // first.
    curDataIdx = 0;
    m_callBack = nullptr;
    ReadShowArgs(args);
    Subscribe(true);
    AnimationManager::Stop(anis, "left");
    AnimationManager::Stop(anis, "right");
    TopBarOnShow();
    // Comes last because it closes the screen when there is no page to show, and by then all that
    // OnClose undoes has been set up.
    Refresh();
}

void GrowPackPager::Subscribe(bool on) {
    // Makes repeated calls harmless: handlers are added once and removed once, whichever of close
    // and destructor comes first.
    if (on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        GrowPackManager::Instance().OnGrowPackDataChanged.Add(this, &GrowPackPager::RefreshByEvent);
        tick_.Start([this] { Tick(); });
        if (strip_Touch) {
            strip_Touch->OnDragBegin.Add(this, &GrowPackPager::OnDragBegin);
            strip_Touch->OnDragEnd.Add(this, &GrowPackPager::OnDragEnd);
        }
        return;
    }
    tick_.Stop();
    // This also runs from the destructor, when the manager may already be gone.
    if (GrowPackManager::HasInstance())
        GrowPackManager::Instance().OnGrowPackDataChanged.Remove(this, &GrowPackPager::RefreshByEvent);
    if (strip_Touch) {
        strip_Touch->OnDragBegin.Remove(this, &GrowPackPager::OnDragBegin);
        strip_Touch->OnDragEnd.Remove(this, &GrowPackPager::OnDragEnd);
    }
}

void GrowPackPager::TopBarOnShow() {
    OfferTopBar::Show();
}

void GrowPackPager::TopBarOnClose() { OfferTopBar::Restore(); }

void GrowPackPager::RefreshByEvent() {
    // The old index may point at another pack in the changed list, so paging restarts at the first
    // page.
    curDataIdx = 0;
    Refresh();
}

void GrowPackPager::HideBuyArea() {
    ExComParts::Show(button_Left, false);
    ExComParts::Show(button_Right, false);
    ExComParts::Show(buy.button, false);
    ExComParts::Show(text_NotReady, false);
    ExComParts::Show(text_Timer, false);
    HideSlotExtras();
}

void GrowPackPager::Refresh() {
    activeList = ReadList();
    // The extra page follows the packs: three packs and an extra page give a count of 4, and index
    // 3 is the page without a pack.
    displayCount = static_cast<int>(activeList.size()) + (HasExtraPage() ? 1 : 0);
    // An empty list ends here as well, since index 0 is not below a count of 0.
    if (curDataIdx < 0 || curDataIdx >= displayCount) {
        OnExitBtnClicked();
        return;
    }
    // Everything is hidden first, so the early returns below leave only what was explicitly shown.
    HideBuyArea();
    curPack = curDataIdx < static_cast<int>(activeList.size()) ? activeList[static_cast<std::size_t>(curDataIdx)] : nullptr;
    // On page 2, the first three slots get pages 1, 2 and 3.
    for (int i = 0; i < SlotCount; ++i) FillSlot(i, curDataIdx - 1 + i);
    if (ShowsDots()) RebuildDots();
    ExComParts::Show(button_Left, curDataIdx - 1 >= 0);
    ExComParts::Show(button_Right, curDataIdx + 1 < displayCount);
    ExComParts::Show(text_Timer, curPack != nullptr);
    // The extra page has no timer, price or buy button of the pager's own.
    if (!curPack) return;
    const IapManager::ProductPtr product = curPack->product();
    const bool ready = product && product->IsPriceReady();
    // Until the price is ready, a text takes the place of the buy button.
    ExComParts::Show(text_NotReady, !ready);
    if (text_NotReady && !ready) text_NotReady->SetText(Formula::GetLanguage(NotReadyText));
    ExComParts::Show(buy.button, ready);
    if (!ready) return;
    if (buy.text_Price) buy.text_Price->SetText(PurchaseTexts::Price(product.get()));
    const GrowPacksConfig* row = curPack->Config();
    const std::string badge = row ? DiscountText(row->Discount) : "";
    ExComParts::Show(buy.recTrans_Discount, !badge.empty());
    if (buy.text_Discount && !badge.empty()) buy.text_Discount->SetText(badge);
}

std::string GrowPackPager::DiscountText(float discount) {
    // The empty text makes Refresh hide the badge. Below 1 the share becomes a percentage: 0.125
    // is 12.5 and gives "12%", 0.375 is 37.5 and gives "38%".
    if (discount >= 1) return "";
    // The default rounding mode rounds halves to even.
    return std::to_string(static_cast<long long>(std::nearbyint(static_cast<double>(discount) * 100))) + "%";
}

void GrowPackPager::FillSlot(int i, int page) {
    engine::UiRect* slot = slots[static_cast<std::size_t>(i)].get();
    // At the ends a neighbour falls outside the range: on page 0, slot 0 is asked for page -1 and
    // is hidden.
    const bool shown = page >= 0 && page < displayCount;
    ExComParts::Show(slots[static_cast<std::size_t>(i)], shown);
    if (!slot || !shown) return;
    // A null pack tells SetContent that this slot holds the extra page.
    SetContent(i, page < static_cast<int>(activeList.size()) ? activeList[static_cast<std::size_t>(page)] : nullptr);
}

void GrowPackPager::RebuildDots() {
    // Clearing the vector drops only the wrappers, so the scene objects are destroyed first.
    for (auto& dot : dots)
        if (dot && dot->recTrans) engine::Destroy(dot->recTrans->gameObject());
    dots.clear();
    if (!recTrans_Dots) return;
    for (int i = 0; i < displayCount; ++i) {
        std::unique_ptr<ExComGrowPackDot> dot = ExComGrowPackDot::CreateInstance();
        if (!dot || !dot->recTrans) break;
        dot->recTrans->SetParent(recTrans_Dots.get(), false);
        dot->SetExCom(i == curDataIdx);
        dots.push_back(std::move(dot));
    }
}

void GrowPackPager::Slide(const char* tween, int step) {
    // Arrows and buy button stay hidden while the tween runs; the Refresh at its end brings back
    // those that apply.
    HideBuyArea();
    AnimationManager::Restart(anis, tween, [this, step] {
        // The strip goes back to its origin and the index moves before the slots are refilled, so
        // slot 1 then holds the page that has just slid in.
        if (recTrans_Strip) recTrans_Strip->SetLocalPosition(engine::Vector3::zero());
        curDataIdx += step;
        Refresh();
    });
}

void GrowPackPager::OnRightClicked() {
    if (curDataIdx + 1 < displayCount) Slide("left", 1);
}

void GrowPackPager::OnLeftClicked() {
    if (curDataIdx - 1 >= 0) Slide("right", -1);
}

void GrowPackPager::OnDragBegin(engine::PointerEvent& e) { xBegin = e.position.x; }

// A drag from x 500 to 300 gives -200 and, if that exceeds the threshold, moves to the next page;
// a drag to the right moves back. The click handlers check the ends of the list.
void GrowPackPager::OnDragEnd(engine::PointerEvent& e) {
    const float distance = e.position.x - xBegin;
    if (std::abs(distance) <= threshold) return;
    if (distance < 0) OnRightClicked();
    else OnLeftClicked();
}

void GrowPackPager::Tick() {
    curTime += engine::Time::deltaTime();
    if (curTime < 1) return;
    // Subtracting 1 instead of resetting keeps the remainder: 0.98 plus 0.05 leaves 0.03, so the
    // seconds do not drift.
    curTime -= 1;
    if (!curPack || !text_Timer || !text_Timer->gameObject()->IsActiveSelf()) return;
    text_Timer->SetText(
        TimeTools::GetTimeWithFreeFormat(std::max<std::int64_t>(curPack->EndTime() - TimeTools::GetTimeStamp(), 0)));
}

void GrowPackPager::OnPurchaseBtnClicked() {
    // Keeps the pack on show at the tap, as curPack may have changed when the answer comes.
    const PackPtr pack = curPack;
    const IapManager::ProductPtr product = pack ? pack->product() : nullptr;
    if (!product) return;
    // The screen may be closed or reused by the time the store answers.
    const std::string path = AssetsName();
    IapManager::Instance().Pay(product, [path, pack](bool ok, const IapManager::ProductPtr& reported) {
        auto* ui = dynamic_cast<GrowPackPager*>(UIManager::Instance().GetUIByName(path));
        // A success is honoured even when the screen is loaded but not showing, while a failure
        // matters only to a visible one. The lambda captures no `this`, so GrantPack must stay
        // static.
        if (ok) {
            if (ui) ui->OnPurchaseSucceeded(reported, pack);
            else GrantPack(reported, pack);
            return;
        }
        if (ui && ui->IsShowing() && reported) ui->OnPurchaseFailed(reported);
    });
}

void GrowPackPager::OnPurchaseSucceeded(const IapManager::ProductPtr& product, const PackPtr& pack) {
    GrantPack(product, pack);
}

void GrowPackPager::OnPurchaseFailed(const IapManager::ProductPtr& product) {
    // The caller has checked that the product is not null.
    if (product->IsGrowPack()) Refresh();
}

void GrowPackPager::GrantPack(const IapManager::ProductPtr& product, const PackPtr& pack) {
    if (!product) return;
    ItemManager::Instance().OpenAward(
        product->RewardsDic(),
        [pack](const ItemManager::ItemCountDic& granted) {
            for (const auto& [id, count] : granted) SDKHelper::Instance().Dot(DotID::GetItem, {id, count, DotID::GrowPack});
            // The pack is reported to the manager from the award callback, after a Dot for each
            // granted item; without a pack only this step is skipped.
            if (pack) GrowPackManager::Instance().PurchasedPack(*pack);
        },
        1, true);
}

void GrowPackPager::OnExitBtnClicked() { UIManager::Instance().Close(AssetsName()); }

void GrowPackPager::OnClose() {
    Subscribe(false);
    TopBarOnClose();
    // The callback is taken out before it runs, so it runs once, and a new one set by showing this
    // screen again from inside it is not wiped.
    if (std::function<void()> action = std::exchange(m_callBack, nullptr)) action();
}
