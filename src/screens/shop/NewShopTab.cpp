/*
 * Holds the scrolling, per-frame tick and jump button that the shop's tabs build on. A derived tab
 * calls OpenScroll and StartTick when it shows and CloseScroll and StopTick when it closes; the
 * destructor repeats these stops. Relayout measures the free-diamond block's share of the content,
 * and each scroll compares the position with that share to show or hide the jump button.
 */
#include "screens/shop/NewShopTab.h"

#include "engine/core/Time.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/SizeFitter.h"
#include "framework/GameDriver.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::Child;
using ExComParts::ChildRect;

NewShopTab::NewShopTab(engine::UiRect* root) : recTrans(root) {
    scrollView = Child<engine::ScrollView>(root, "ScrollView");
    button_MoveToFreeDiamond = Child<engine::Button>(root, "Button_MoveToFreeDiamond");
    freeGem.Bind(ChildRect(root, "ScrollView/Viewport/Content/_FreeGem"));
    if (button_MoveToFreeDiamond)
        button_MoveToFreeDiamond->onClick().AddListener(this, &NewShopTab::OnClickMoveToFreeDiamond);
    ExComParts::Show(recTrans, false);
}

NewShopTab::~NewShopTab() {
    // Past this point freeGem.Close would reach for the account, so nothing is undone once the
    // managers are gone.
    if (!MsgManager::HasInstance()) return;  // the game has ended
    StopTick();
    CloseScroll();
    freeGem.Close();
}

void NewShopTab::StartTick() {
    // Starting twice would otherwise leave a first handler whose key is lost and which could not
    // be removed.
    StopTick();
    tickKey_ = GameDriver::Instance()->UpdateEventHandler.Add([this] { Tick(engine::Time::deltaTime()); });
    ticking_ = true;
}

void NewShopTab::StopTick() {
    if (ticking_ && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(tickKey_);
    ticking_ = false;
}

void NewShopTab::OpenScroll(const NuvoFramework::UI::Base::ShowArgs& args) {
    CloseScroll();
    if (scrollView) {
        scrolledKey_ = scrollView->onValueChanged().Add([this](float v) { OnScrolled(v); });
        listening_ = true;
    }
    if (scrollView && scrollView->content) {
        engine::Vector2 at = scrollView->content->anchorPosition();
        at.y = 0;
        scrollView->content->SetAnchorPosition(at);
    }
    if (!args.empty()) {
        const float position = ShopPopups::ArgAt<float>(args, 0);
        // The position is captured by value because the callback runs after this call has
        // returned. It clears scrollDelay_ itself, so CloseScroll does not stop a timer that has
        // already fired.
        scrollDelay_ = TimeTools::DelayPlayFunction(ScrollDelaySeconds, [this, position] {
            scrollDelay_ = 0;
            if (scrollView) scrollView->SetVerticalPosition(position);
            UpdateJumpButton(position);
        });
        return;
    }
    UpdateJumpButton(scrollView ? scrollView->verticalPosition() : 1);
}

void NewShopTab::CloseScroll() {
    TimeTools::StopDelayPlayFunc(scrollDelay_);
    scrollDelay_ = 0;
    if (listening_ && scrollView) scrollView->onValueChanged().Remove(scrolledKey_);
    listening_ = false;
}

void NewShopTab::Relayout() {
    if (!recTrans) return;
    // The fitters are rebuilt before measuring, or the heights below would be those from before
    // cards were shown or hidden. A block of 300 in content of 1500 gives a share of 0.2.
    for (auto* fitter : recTrans->gameObject()->GetComponentsInChildren<engine::SizeFitter>(false))
        if (auto* rect = dynamic_cast<engine::UiRect*>(fitter->transform()); rect && fitter->enabled())
            engine::LayoutPass::ForceRebuildLayoutImmediate(rect);
    const float content = scrollView && scrollView->content ? scrollView->content->rect().height : 0;
    diamondsPro = content > 0 && freeGem.recTrans ? freeGem.recTrans->rect().height / content : 0;
}

// Position 1 is the top and 0 the bottom. With a share of 0.2 the button shows at 0.5 and hides at
// 0.15, where the block is already coming into view.
void NewShopTab::UpdateJumpButton(float position) {
    ExComParts::Show(button_MoveToFreeDiamond, position > diamondsPro && freeGem.Claimable());
}

void NewShopTab::OnClickMoveToFreeDiamond() {
    if (scrollView) scrollView->SetVerticalPosition(0);
    Relayout();
    // Hidden even if the claim is still open; scrolling back above the share shows it again.
    ExComParts::Show(button_MoveToFreeDiamond, false);
}
