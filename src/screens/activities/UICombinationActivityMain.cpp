/*
 * Runs the tabbed container of a combination activity, with subclasses that supply the tabs, their
 * binding, the opening order and the pop-ups of each kind. FindMember builds the tabs and ties
 * each to its toggle; OnShow then stores the activity, starts listening, binds the tabs and picks
 * the first one. Tabs report back through callbacks that refresh the currency and red dots. A tick
 * updates the tabs and keeps the HUD closed, so leaving has to stop the tick before the HUD is
 * shown again. If the activity ends or drops off the list, the container closes itself and its
 * pop-ups.
 */
#include "screens/activities/UICombinationActivityMain.h"

#include <algorithm>
#include <utility>

#include "config/ActivityGachaConfig.h"
#include "config/UICombinationActivityMainToggleName.h"
#include "data/items/ItemManager.h"
#include "data/activities/GiftPackByPool.h"
#include "data/activities/PassRewardByPool.h"
#include "data/activities/TrialLevel.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "data/tasks/TaskByPool.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/activities/ActivityGachaDraw.h"
#include "screens/activities/ExComCombinationActivityDailyTaskTab.h"
#include "screens/activities/ExComCombinationActivityFruitSlotTab.h"
#include "screens/activities/ExComCombinationActivityNormalGachaTab.h"
#include "screens/activities/ExComCombinationActivityNormalPassRewardTab.h"
#include "screens/activities/ExComCombinationActivityNormalPassRewardTabByDay.h"
#include "screens/activities/ExComCombinationActivityPassRewardTab.h"
#include "screens/activities/ExComCombinationActivityTaskTab.h"
#include "screens/activities/ExComCombinationActivityTrialTab.h"
#include "screens/activities/ExComCombinationActivityWheelSlotTab.h"
#include "ui/core/ActivityScreenEvents.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using Tab = UICombinationActivityMainToggleName;

namespace {
constexpr int Pos(Tab tab) {
    return static_cast<int>(tab);
}
// Indexed by toggle position, so the order has to follow the values of
// UICombinationActivityMainToggleName.
constexpr const char* TabNodes[] = {"Tabs/Toggle_Task", "Tabs/Toggle_PassReward", "Tabs/Toggle_Gacha",
                                    "Tabs/Toggle_Trial"};
constexpr const char* TipsPop = "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTipsPop";
constexpr const char* RewardPreview =
    "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityBattlePassPopRewardPreview";
constexpr const char* ExtraRewardClaim =
    "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityBattlePassPopExtraRewardClaim";

// Wraps the node in a tab object, or gives null if the template has no such node. The rest of the
// code checks the tab pointers for this, so a template may lack a tab.
template <class W>
std::unique_ptr<W> TabAt(engine::Transform* root, const char* node) {
    engine::UiRect* rect = ExComParts::ChildRect(root, node);
    return rect ? std::make_unique<W>(rect) : nullptr;
}

// These overloads treat a part the activity does not have as nothing to claim, so red dots and
// ClaimTab need no null checks of their own.
bool Claimable(TaskByPool* pool) {
    return pool && pool->HasRewardUnClaim();
}
bool Claimable(const PassRewardByPool* pass) {
    return pass && pass->HasRewardUnClaim();
}
bool Claimable(const TrialLevel* trial) {
    return trial && trial->HasRewardUnClaim();
}
bool Claimable(const GiftPackByPool* packs) {
    return packs && packs->HasRewardUnClaim();
}
}  // namespace

UICombinationActivityMain::UICombinationActivityMain() = default;
// The manager's handlers and the tick capture this, so they have to go before the object does,
// even if OnClose never ran.
UICombinationActivityMain::~UICombinationActivityMain() {
    Listen(false);
}

void UICombinationActivityMain::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    image_Res = ExComParts::Child<engine::Image>(root, "Res/Image_Icon");
    text_Res = ExComParts::Child<engine::Text>(root, "Res/Text_Num");
    button_Plus = ExComParts::Child<engine::Button>(root, "Res/Button_Plus");
    button_Close = ExComParts::Child<engine::Button>(root, "Button_Close");
    button_StopAni = ExComParts::Child<engine::Button>(root, "Button_StopAni");
    // Emptied before BuildTabs so that closers from an earlier build are not run by CloseTabs.
    closeList.clear();
    BuildTabs(root);
    if (!button_Close || !text_Res)
        Log::Error(std::string(OwnPath()) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICombinationActivityMain::OnAwake() {
    SetIsAdaptAnchors(true);
    if (button_Close) button_Close->onClick().AddListener(this, &UICombinationActivityMain::OnClickClose);
    // A toggle needs a refresh action, because InitTabContent calls it directly when the toggle is
    // already on.
    for (std::size_t i = 0; i < toggleList.size(); ++i)
        if (toggleList[i] && toggleRefreshActionList[i] == nullptr)
            Log::Error(std::string(OwnPath()) + ": tab " + std::to_string(i) + " has a toggle but no tab",
                       LogColor::red);
}

// Registers the tab at a toggle position. Tabs have to be added in ascending order, since each
// call sizes the lists to position + 1: adding position 1 after position 2 would cut them from
// three entries to two and drop the later tab.
void UICombinationActivityMain::AddTab(engine::Transform* root, int position, std::function<void(bool)> onToggle,
                                       std::function<void()> refresh) {
    toggleList.resize(position + 1);
    toggleRefreshActionList.resize(position + 1);
    redTipList.resize(position + 1);
    redCheckList.resize(position + 1);
    engine::Toggle* toggle = ExComParts::Child<engine::Toggle>(root, TabNodes[position]);
    // Looked up even when no tab follows, so that RefreshTabRedTip can still switch off the dot of
    // a position without one.
    redTipList[position] = ExComParts::ChildRect(root, std::string(TabNodes[position]) + "/_Red");
    // The toggle entry stays null here, which the other methods read as "no such tab".
    if (!toggle || !onToggle) return;
    toggleList[position] = toggle;
    toggleRefreshActionList[position] = std::move(refresh);
    toggle->onValueChanged().AddListener(onToggle);
    // Each tab shows exactly when its toggle is on.
    onToggle(toggle->isOn());
}

// A position without a check, or past the end of the list, has no red dot.
bool UICombinationActivityMain::TabRed(int position) const {
    return position < static_cast<int>(redCheckList.size()) && redCheckList[position] && redCheckList[position]();
}

void UICombinationActivityMain::CloseTabs() {
    for (const std::function<void()>& close : closeList) close();
}

// Starts or stops the manager's events and the tick. Old registrations are dropped first in both
// cases, so showing the screen twice does not double the handlers. If the manager is already gone,
// as can happen at shutdown, its handlers went with it and just the keys are forgotten.
void UICombinationActivityMain::Listen(bool on) {
    if (!ZarnetActivityManager::HasInstance()) {
        stateKey_.reset();
        listKey_.reset();
        tick_.Stop();
        return;
    }
    ZarnetActivityManager& manager = ZarnetActivityManager::Instance();
    // The key is emptied as it is handed over, so a later call does not remove it a second time.
    if (stateKey_) manager.OnActivityStateChanged.Remove(*std::exchange(stateKey_, std::nullopt));
    if (listKey_) manager.OnActivityDataListChanged.Remove(*std::exchange(listKey_, std::nullopt));
    tick_.Stop();
    if (!on) return;
    // The event reports changes of other activities too, so the address is compared with the bound
    // one.
    stateKey_ = manager.OnActivityStateChanged.Add([this](ZarnetActivity& changed) {
        if (&changed == activity.get()) CheckActivity();
    });
    listKey_ = manager.OnActivityDataListChanged.Add([this] { CheckActivity(); });
    tick_.Start([this] { Update(); });
}

// Takes the activity, then optionally a tab position and a callback for closing. The activity
// comes first because the steps after it read it, and the tabs are bound before InitTabContent
// refreshes one of them.
void UICombinationActivityMain::OnShow(const ShowArgs& args) {
    const auto* bound = ShowArg<std::shared_ptr<ZarnetCombinationActivity>>(args, 0);
    activity = bound ? *bound : nullptr;
    if (!activity) {
        Log::Error(std::string(OwnPath()) + ": shown without an activity", LogColor::red);
        UIManager::Instance().Close(OwnPath());
        return;
    }
    Listen(true);
    SetRes();
    BindTabs();
    InitTabContent(args);
    if (args.size() >= 3)
        if (const auto* action = ShowArg<std::function<void()>>(args, 2)) closeCallBack = *action;
}

// Also covers a close that did not come through OnClickClose. After OnClickClose the second
// Listen(false) finds no keys left to remove.
void UICombinationActivityMain::OnClose() {
    CloseTabs();
    Listen(false);
}

// Amount held of the first item in GachaLevelItems, the one whose icon SetRes shows. Without an
// activity, config row or item it is 0.
std::int64_t UICombinationActivityMain::HeldCurrency() const {
    const ActivityGachaConfig* row = activity ? ActivityGachaDraw::GachaConfig(*activity) : nullptr;
    if (!row || row->GachaLevelItems.empty()) return 0;
    return ItemManager::Instance().Item().Item(row->GachaLevelItems[0]);
}

// Picks the opening tab. A position given by the opener wins; otherwise the gacha tab opens if the
// player holds at least GachaParams[0] of the currency, and failing that ClaimTab decides. With
// GachaParams[0] at 10, holding 12 opens the gacha tab and holding 4 asks ClaimTab.
void UICombinationActivityMain::InitTabContent(const ShowArgs& args) {
    bool giftPackOffer = false;
    int position = Pos(Tab::toggle_Gacha);
    if (const auto* given = args.size() >= 2 ? ShowArg<int>(args, 1) : nullptr) {
        position = *given;
    } else {
        const ActivityGachaConfig* row = ActivityGachaDraw::GachaConfig(*activity);
        const bool enough = row && !row->GachaParams.empty() && HeldCurrency() >= row->GachaParams[0];
        if (!enough) position = ClaimTab(giftPackOffer);
    }
    if (position < 0 || position >= static_cast<int>(toggleList.size()) || !toggleList[position]) {
        Log::Error(std::string(OwnPath()) + ": no tab " + std::to_string(position), LogColor::red);
        return;
    }
    // A toggle that is already on has no change of value to report, so its tab is refreshed
    // directly.
    if (toggleList[position]->isOn()) {
        toggleRefreshActionList[position]();
    } else {
        toggleList[position]->SetIsOn(true);
    }
    // Comes after the tab is opened, because the offer goes through the gacha tab. The flag stays
    // false when the opener chose the tab or the currency was enough.
    if (giftPackOffer && Claimable(activity->FuncGiftPack())) OfferGiftPack();
}

void UICombinationActivityMain::SelectTab(int position) {
    if (position < static_cast<int>(toggleList.size()) && toggleList[position]) toggleList[position]->SetIsOn(true);
}

// Handed to the tabs as their callback, since a claim or a draw can change both the currency held
// and what is left to claim.
void UICombinationActivityMain::OnTabRefreshed() {
    RefreshRes();
    RefreshTabRedTip();
}

void UICombinationActivityMain::ShowStopAni(bool shown) {
    if (button_StopAni) button_StopAni->gameObject()->SetActive(shown);
}

void UICombinationActivityMain::RefreshTabRedTip() {
    // The red checks read the activity without testing it, so nothing is checked before one is
    // bound.
    if (!activity) return;
    for (std::size_t i = 0; i < redTipList.size(); ++i)
        if (redTipList[i]) redTipList[i]->gameObject()->SetActive(TabRed(static_cast<int>(i)));
}

void UICombinationActivityMain::SetRes() {
    const ActivityGachaConfig* row = ActivityGachaDraw::GachaConfig(*activity);
    if (image_Res && row && !row->GachaLevelItems.empty())
        image_Res->SetSprite(ItemManager::Instance().GetItemIconSpirte(row->GachaLevelItems[0]));
    if (button_Plus) {
        // SetRes runs at each showing; without the removal one click would call OnClickPlus once
        // for every time the screen was shown.
        button_Plus->onClick().RemoveAllListeners();
        button_Plus->onClick().AddListener([this] { OnClickPlus(); });
    }
    RefreshRes();
}

void UICombinationActivityMain::RefreshRes() {
    if (text_Res) text_Res->SetText(Formula::FormatNumber(static_cast<double>(HeldCurrency())));
}

void UICombinationActivityMain::Update() {
    UpdateTabs();
    // Whatever shows the HUD meanwhile, it stays hidden while the container shows.
    IBaseUI* hud = UIManager::Instance().GetUIByName(HudPath);
    if (hud && hud->IsShowing()) UIManager::Instance().Close(HudPath);
}

// Leaves when the activity is no longer listed or no longer active. The pop-ups are closed first,
// as they belong to the same activity and would otherwise stay open over the HUD.
void UICombinationActivityMain::CheckActivity() {
    if (!activity) return;
    const auto& list = ZarnetActivityManager::Instance().CombinationActivityList();
    const bool listed = std::find(list.begin(), list.end(), activity) != list.end();
    if (listed && activity->IsActive()) return;
    for (const char* path : PopUps()) UIManager::Instance().Close(path);
    OnClickClose();
}

void UICombinationActivityMain::OnClickClose() {
    // Stop keeping the HUD hidden now: the closing animation still ticks.
    Listen(false);
    UIManager::Instance().Close(OwnPath());
    UIManager::Instance().Show(HudPath, {});
    ActivityScreenEvents::CombinationActivityClosed().Invoke();
    // The callback is taken out before it runs, so it runs once, and a new one set by reopening
    // the screen from inside it is kept.
    if (std::function<void()> action = std::exchange(closeCallBack, nullptr)) action();
}

// --- normal ---

template <class Pass>
UICombinationActivityNormalKind<Pass>::UICombinationActivityNormalKind() = default;
template <class Pass>
UICombinationActivityNormalKind<Pass>::~UICombinationActivityNormalKind() = default;

// The task tab differs by subclass and is added first to keep the positions ascending. The red
// checks capture this instead of the activity, because none is bound yet while the tabs are built.
template <class Pass>
void UICombinationActivityNormalKind<Pass>::BuildTabs(engine::Transform* root) {
    BuildTaskTab(root);
    exCom_PassReward = TabAt<Pass>(root, "ExCom_PassRewardTab");
    exCom_Gacha = TabAt<ExComCombinationActivityNormalGachaTab>(root, "ExCom_GachaTab");
    AddTab(root, Pos(Tab::toggle_PassReward), exCom_PassReward.get(), &Pass::OnClickPassReward,
           &Pass::RefreshPassReward, [this] { return Claimable(activity->FuncPassReward()); });
    AddTab(root, Pos(Tab::toggle_Gacha), exCom_Gacha.get(), &ExComCombinationActivityNormalGachaTab::OnClickGacha,
           &ExComCombinationActivityNormalGachaTab::RefreshGacha, [this] { return activity->HasGachaRewardUnClaim(); });
}

// Runs at each showing to hand the current activity to the tabs. The gacha tab also gets a way to
// show the stop button and one to jump to the pass tab.
template <class Pass>
void UICombinationActivityNormalKind<Pass>::BindTabs() {
    ShowStopAni(false);
    auto refreshed = [this] { OnTabRefreshed(); };
    BindTaskAndPass(refreshed);
    if (exCom_Gacha)
        exCom_Gacha->SetExCom(
            activity, refreshed, [this](bool shown) { ShowStopAni(shown); },
            [this] { SelectTab(Pos(Tab::toggle_PassReward)); });
}

template <class Pass>
void UICombinationActivityNormalKind<Pass>::UpdateTabs() {
    if (exCom_PassReward) exCom_PassReward->Update();
    if (exCom_Gacha) exCom_Gacha->Update();
}

// The template's bodies live in this source file, so a further pass tab class needs its own line
// here or it fails to link.
template class UICombinationActivityNormalKind<ExComCombinationActivityNormalPassRewardTab>;
template class UICombinationActivityNormalKind<ExComCombinationActivityNormalPassRewardTabByDay>;

UICombinationActivityNormal::UICombinationActivityNormal() = default;
UICombinationActivityNormal::~UICombinationActivityNormal() = default;

void UICombinationActivityNormal::BuildTaskTab(engine::Transform* root) {
    exCom_Task = TabAt<ExComCombinationActivityDailyTaskTab>(root, "ExCom_TaskTab");
    AddTab(root, Pos(Tab::toggle_Task), exCom_Task.get(), &ExComCombinationActivityDailyTaskTab::OnClickTask,
           &ExComCombinationActivityDailyTaskTab::RefreshTask, [this] { return Claimable(activity->FuncTask()); });
}

// The task tab can close the whole container, and the pass tab can send the player to the tasks.
void UICombinationActivityNormal::BindTaskAndPass(const std::function<void()>& refreshed) {
    if (exCom_Task) exCom_Task->SetExCom(activity, refreshed, [this] { OnClickClose(); });
    if (exCom_PassReward) exCom_PassReward->SetExCom(activity, refreshed, [this] { SelectTab(Pos(Tab::toggle_Task)); });
}

// Tasks come before the pass, and the gacha tab is the fallback. The parameter is left unnamed
// because this kind offers no gift pack.
int UICombinationActivityNormal::ClaimTab(bool&) const {
    if (Claimable(activity->FuncTask())) return Pos(Tab::toggle_Task);
    if (Claimable(activity->FuncPassReward())) return Pos(Tab::toggle_PassReward);
    return Pos(Tab::toggle_Gacha);
}

void UICombinationActivityNormal::UpdateTabs() {
    UICombinationActivityNormalKind::UpdateTabs();
    if (exCom_Task) exCom_Task->Update();
}

std::span<const char* const> UICombinationActivityNormal::PopUps() const {
    // The array is static because the returned span only points at it. A pop-up has to be listed
    // here for CheckActivity to close it when the activity ends.
    static constexpr const char* list[] = {TipsPop, RewardPreview, ExtraRewardClaim,
                                           "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityTaskExtraReward"};
    return list;
}

// --- by day ---

void UICombinationActivityNormalByDay::BuildTaskTab(engine::Transform* root) {
    // Reserves the position without a tab: its toggle entry stays null, so selecting it does
    // nothing, and its red dot is kept off.
    AddTab(root, Pos(Tab::toggle_Task), nullptr, nullptr);
}

void UICombinationActivityNormalByDay::BindTaskAndPass(const std::function<void()>& refreshed) {
    if (exCom_PassReward) exCom_PassReward->SetExCom(activity, refreshed);
}

int UICombinationActivityNormalByDay::ClaimTab(bool&) const {
    return Claimable(activity->FuncPassReward()) ? Pos(Tab::toggle_PassReward) : Pos(Tab::toggle_Gacha);
}

std::span<const char* const> UICombinationActivityNormalByDay::PopUps() const {
    static constexpr const char* list[] = {TipsPop, RewardPreview};
    return list;
}

// --- slot machines ---

UICombinationActivitySlot::UICombinationActivitySlot() = default;
UICombinationActivitySlot::~UICombinationActivitySlot() = default;

// Adds four tabs in ascending position. MakeSlotTab lets the subclass choose the machine, while
// everything else is shared through ActivitySlotTab.
void UICombinationActivitySlot::BuildTabs(engine::Transform* root) {
    exCom_Task = TabAt<ExComCombinationActivityTaskTab>(root, "ExCom_TaskTab");
    exCom_PassReward = TabAt<ExComCombinationActivityPassRewardTab>(root, "ExCom_PassRewardTab");
    exCom_Gacha = MakeSlotTab(root);
    exCom_Trial = TabAt<ExComCombinationActivityTrialTab>(root, "ExCom_TrialTab");
    AddTab(root, Pos(Tab::toggle_Task), exCom_Task.get(), &ExComCombinationActivityTaskTab::OnClickTask,
           &ExComCombinationActivityTaskTab::RefreshTask, [this] { return Claimable(activity->FuncTask()); });
    AddTab(root, Pos(Tab::toggle_PassReward), exCom_PassReward.get(),
           &ExComCombinationActivityPassRewardTab::OnClickPassReward,
           &ExComCombinationActivityPassRewardTab::RefreshPassReward,
           [this] { return Claimable(activity->FuncPassReward()); });
    // The gift packs have no toggle of their own, so an unclaimed one lights the gacha tab's dot.
    AddTab(root, Pos(Tab::toggle_Gacha), exCom_Gacha.get(), &ActivitySlotTab::OnClickGacha,
           &ActivitySlotTab::RefreshGacha,
           [this] { return Claimable(activity->FuncGiftPack()) || activity->HasGachaRewardUnClaim(); });
    AddTab(root, Pos(Tab::toggle_Trial), exCom_Trial.get(), &ExComCombinationActivityTrialTab::OnClickTrial,
           &ExComCombinationActivityTrialTab::RefreshTrial, [this] { return Claimable(activity->FuncTrial()); });
}

void UICombinationActivitySlot::BindTabs() {
    auto refreshed = [this] { OnTabRefreshed(); };
    if (exCom_Task) exCom_Task->SetExCom(activity, refreshed, [this] { OnClickClose(); });
    if (exCom_PassReward) exCom_PassReward->SetExCom(activity, refreshed, [this] { SelectTab(Pos(Tab::toggle_Task)); });
    if (button_StopAni) {
        // Cleared for the same reason as in SetRes: binding repeats at each showing.
        button_StopAni->onClick().RemoveAllListeners();
        button_StopAni->onClick().AddListener([this] {
            if (exCom_Gacha) exCom_Gacha->OnClickStopAni();
        });
    }
    // Hidden before the gacha tab is bound, so that a call the tab makes while binding is not
    // undone.
    ShowStopAni(false);
    if (exCom_Gacha) exCom_Gacha->SetExCom(activity, refreshed, [this](bool shown) { ShowStopAni(shown); });
    // The trial tab refreshes just the red dots and leaves the currency text alone.
    if (exCom_Trial) exCom_Trial->SetExCom(activity, [this] { RefreshTabRedTip(); });
}

// Tasks come first, then the trial, then the pass: with both a trial and a pass reward waiting,
// the trial opens. With none of them waiting it opens the gacha tab and asks for a gift pack
// offer, which InitTabContent makes if a pack is claimable.
int UICombinationActivitySlot::ClaimTab(bool& giftPackOffer) const {
    if (Claimable(activity->FuncTask())) return Pos(Tab::toggle_Task);
    if (Claimable(activity->FuncTrial())) return Pos(Tab::toggle_Trial);
    if (Claimable(activity->FuncPassReward())) return Pos(Tab::toggle_PassReward);
    giftPackOffer = true;
    return Pos(Tab::toggle_Gacha);
}

void UICombinationActivitySlot::UpdateTabs() {
    if (exCom_PassReward) exCom_PassReward->Update();
    if (exCom_Gacha) exCom_Gacha->Update();
}

std::span<const char* const> UICombinationActivitySlot::PopUps() const {
    static constexpr const char* list[] = {
        ExtraRewardClaim, "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityBattlePassPopPurchaseLv",
        RewardPreview, GiftPackPath, TipsPop};
    return list;
}

// Opens the gift packs with a callback that updates the currency and, if the gacha tab is the one
// showing, that tab too. The callback captures this, and GiftPackPath is in PopUps so that the
// pop-up goes when the activity ends.
void UICombinationActivitySlot::OnClickPlus() {
    UIManager::Instance().Show(GiftPackPath, {activity, std::function<void()>([this] {
                                                  RefreshRes();
                                                  const auto& gacha = toggleList[Pos(Tab::toggle_Gacha)];
                                                  if (gacha && gacha->isOn() && exCom_Gacha)
                                                      exCom_Gacha->RefreshGacha();
                                              })});
}

// Goes through the gacha tab's own button handler, so the offer opens the same way as a click.
void UICombinationActivitySlot::OfferGiftPack() {
    if (exCom_Gacha) exCom_Gacha->ClickButtonGachaGiftPack();
}

// Both machines use the same node name, so what tells the two kinds apart here is the tab class
// built on it.
std::unique_ptr<ActivitySlotTab> UICombinationActivityWheelSlot::MakeSlotTab(engine::Transform* root) const {
    return TabAt<ExComCombinationActivityWheelSlotTab>(root, "ExCom_GachaTab");
}

std::unique_ptr<ActivitySlotTab> UICombinationActivityFruitSlot::MakeSlotTab(engine::Transform* root) const {
    return TabAt<ExComCombinationActivityFruitSlotTab>(root, "ExCom_GachaTab");
}
