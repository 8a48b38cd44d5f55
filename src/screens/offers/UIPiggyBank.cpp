/*
 * Drives the piggy bank screen in two modes. In normal mode it follows the bank's data and offers
 * the purchase once the bank is full; in progress mode it animates the last saving, then either
 * turns into normal mode when the bank is full or closes after a delay. Four things can outlive a
 * frame: the update handler, the data listener, the running animation and the delayed close.
 * StopRunning ends them all, from OnClose and from the destructor, and OnClose then hands control
 * to the caller's callback.
 */
#include "screens/offers/UIPiggyBank.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "config/PiggyBankConfig.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/offers/PiggyBankManager.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/PopUpType.h"
#include "ui/PurchaseTexts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

// Covers a screen destroyed without OnClose: the update handler, the routine and the delayed close
// all use `this`. The callback is not run from here.
UIPiggyBank::~UIPiggyBank() { StopRunning(); }

void UIPiggyBank::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Button_Return");
    buy.Bind(root, "BG/Button_Buy");
    button_Goto = ExComParts::Child<engine::Button>(root, "BG/Button_Goto");
    text_Start = ExComParts::Child<engine::Text>(root, "BG/Text_Start");
    text_Target = ExComParts::Child<engine::Text>(root, "BG/Text_Target");
    slider_Progress = ExComParts::Child<engine::Slider>(root, "BG/Slider_Progress");
    recTrans_Marker = ExComParts::ChildRect(root, "BG/_Marker");
    text_Cur = ExComParts::Child<engine::Text>(root, "BG/_Marker/Text_Cur");
    text_Countdown = ExComParts::Child<engine::Text>(root, "BG/Text_Countdown");
    if (!button_Return || !buy.button || !button_Goto || !slider_Progress || !recTrans_Marker)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIPiggyBank::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIPiggyBank::OnClickClose);
    if (buy.button) buy.button->onClick().AddListener(this, &UIPiggyBank::OnClickBuy);
    if (button_Goto) button_Goto->onClick().AddListener(this, &UIPiggyBank::OnClickGoto);
}

// Both arguments are optional; without them the screen opens in normal mode with no callback. The
// mode is set before Refresh, which hides the return and go-to buttons by it. In progress mode the
// data listener stays off, because a Refresh during the run would make the bar jump to its final
// value.
void UIPiggyBank::OnShow(const ShowArgs& args) {
    const bool* addProgress = ShowArg<bool>(args, 0);
    m_isAddProgress = addProgress && *addProgress;
    const auto* action = ShowArg<std::function<void()>>(args, 1);
    callBack = action ? *action : nullptr;
    updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { Update(); });
    updating = true;
    if (!m_isAddProgress) ListenChanges(true);
    Refresh();
    if (m_isAddProgress && PiggyBankManager::Instance().HasCurPhase()) aniRoutine = GameDriver::Instance()->StartRoutine(PlayPiggyBankProgressAni());
}

void UIPiggyBank::ListenChanges(bool on) {
    if (on == listeningChanges) return;
    // When the manager is already gone there is nothing to remove from, so just the flag is
    // cleared.
    if (!on && !PiggyBankManager::HasInstance()) {
        listeningChanges = false;
        return;
    }
    listeningChanges = on;
    auto& changed = PiggyBankManager::Instance().OnPiggyBankDataChanged;
    if (on) changed.Add(this, &UIPiggyBank::Refresh);
    else changed.Remove(this, &UIPiggyBank::Refresh);
}

// `per` is the filled share of the bar, from 0 to 1. The marker moves along x by that share of the
// bar's width and keeps its y: a bar at x 10 and 300 wide puts it at 130 for 0.4.
void UIPiggyBank::ShowFill(float per, int amount) {
    if (slider_Progress) slider_Progress->SetValue(per);
    if (text_Cur) text_Cur->SetText(std::to_string(amount));
    if (!recTrans_Marker || !slider_Progress) return;
    auto* bar = dynamic_cast<engine::UiRect*>(slider_Progress->transform());
    if (!bar) return;
    const engine::Vector2 at = recTrans_Marker->anchorPosition();
    recTrans_Marker->SetAnchorPosition({bar->anchorPosition().x + bar->rect().width * per, at.y});
}

void UIPiggyBank::Refresh() {
    const PiggyBankPhase* phase = PiggyBankManager::Instance().CurPhase();
    const PiggyBankConfig* row = phase ? phase->Config() : nullptr;
    // With no current phase the screen closes itself. OnShow can reach this during opening, which
    // is why it checks HasCurPhase before starting the animation.
    if (!row) {
        UIManager::Instance().Close(Path);
        return;
    }
    const bool full = phase->IsFull();
    ExComParts::Show(buy.button, full);
    ExComParts::Show(button_Return, !m_isAddProgress);
    ExComParts::Show(button_Goto, !full && !m_isAddProgress);
    if (full) {
        if (buy.text_Price) buy.text_Price->SetText(PurchaseTexts::Price(phase->Product().get()));
        buy.ShowDiscount(row->Discount);
    }
    if (text_Start) text_Start->SetText(std::to_string(row->Start));
    if (text_Target) text_Target->SetText(std::to_string(row->Target));
    ShowFill(phase->ProgressPer(), phase->CurProgress());
    ExComParts::Show(text_Countdown, full);
    // Fills in the countdown at once instead of on the next frame. It must follow the Show above,
    // since Update skips a hidden text.
    Update();
}

void UIPiggyBank::Update() {
    if (!text_Countdown || !text_Countdown->gameObject()->IsActiveSelf()) return;
    const PiggyBankLocalData* data = PiggyBankManager::Instance().LocalData();
    // Goes negative once the end time has passed; the line below then shows zero.
    const std::int64_t left = data ? data->CurEndTimeStamp - TimeTools::GetTimeStamp() : 0;
    text_Countdown->SetText(TimeTools::GetTimeWithFreeFormat(std::max<std::int64_t>(left, 0)));
}

// Start and end values are copied before the first wait, so the run does not depend on the phase
// staying the same. For a saving from 100 to 220 that takes the bar from 0 to 0.4, half time shows
// 0.2 and 160.
engine::Routine UIPiggyBank::PlayPiggyBankProgressAni() {
    const PiggyBankManager& bank = PiggyBankManager::Instance();
    const PiggyBankPhase* phase = bank.CurPhase();
    if (!phase) co_return;
    const float fromPer = bank.oldProgressPer, toPer = phase->ProgressPer();
    const float from = static_cast<float>(bank.oldProgress), to = static_cast<float>(phase->CurProgress());
    const int endAmount = phase->CurProgress();
    float elapsed = 0;
    while (elapsed < PiggyBankProgressAniDur) {
        elapsed += engine::Time::deltaTime();
        // The last frame usually overshoots the duration; the clamp keeps the bar from running
        // past its end value.
        const float t = std::clamp(elapsed / PiggyBankProgressAniDur, 0.0f, 1.0f);
        ShowFill(fromPer + (toPer - fromPer) * t, static_cast<int>(std::ceil(from + (to - from) * t)));
        co_await engine::NextFrame{};
    }
    ShowFill(toPer, endAmount);
    // Cleared before anything below can close the screen, so StopRunning does not try to stop the
    // routine that is still executing.
    aniRoutine = {};
    // Read again, since the bank may have changed phase during the frames of the run.
    const PiggyBankPhase* now = PiggyBankManager::Instance().CurPhase();
    if (now && now->IsFull()) {
        // The mode has to change before Refresh, or the return button would stay hidden on a
        // screen that no longer closes by itself.
        m_isAddProgress = false;
        Refresh();
        ListenChanges(true);
        co_return;
    }
    closeDelay = TimeTools::DelayPlayFunction(CloseDelay, [this] {
        // Zeroed first, because Close leads to StopRunning, which would otherwise cancel the very
        // delay that is running.
        closeDelay = 0;
        UIManager::Instance().Close(Path);
    });
}

void UIPiggyBank::OnClickBuy() {
    const PiggyBankPhase* phase = PiggyBankManager::Instance().CurPhase();
    const PiggyBankConfig* row = phase ? phase->Config() : nullptr;
    const IapManager::ProductPtr product = phase ? phase->Product() : nullptr;
    if (!row || !product || !product->IsPriceReady()) return;
    // Taken now: a payment moves the bank to its next phase before its callback runs.
    const int target = row->Target, id = row->ID;
    // Only copies are captured and the screen is closed by path, so the answer does not need this
    // object to be alive.
    IapManager::Instance().Pay(product, [target, id, product](bool ok, const IapManager::ProductPtr& delivered) {
        if (!ok) {
            // A pending order of this phase's product was completed in place of the payment.
            if (delivered && delivered == product) UIManager::Instance().Close(Path);
            return;
        }
        ItemManager::Instance().OpenAward(ItemManager::DIAMONDS, target, nullptr, true);
        SDKHelper::Instance().Dot(DotID::PiggyBankPurchase, ItemManager::DIAMONDS, target, true, {id});
        UIManager::Instance().Close(Path);
    });
}

void UIPiggyBank::OnClickGoto() {
    UIManager::Instance().Close(Path);
    // `args` lives on the stack, so its address is good for the length of the broadcast only.
    MsgArgs args(MsgArgs::Array{MainMenuBtsTP::Level});
    MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
}

void UIPiggyBank::OnClickClose() { UIManager::Instance().Close(Path); }

// Each part is guarded by its own flag or handle and reset afterwards, so a second call, such as
// the destructor after OnClose, does nothing.
void UIPiggyBank::StopRunning() {
    if (updating && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
    updating = false;
    ListenChanges(false);
    if (aniRoutine && GameDriver::HasInstance()) GameDriver::Instance()->StopRoutine(aniRoutine);
    aniRoutine = {};
    if (closeDelay != 0) TimeTools::StopDelayPlayFunc(closeDelay);
    closeDelay = 0;
}

void UIPiggyBank::OnClose() {
    StopRunning();
    // The callback is emptied before it runs. That way it cannot run twice, and if it reopens this
    // screen the new callback is not wiped.
    if (std::function<void()> action = std::exchange(callBack, nullptr)) action();
}
