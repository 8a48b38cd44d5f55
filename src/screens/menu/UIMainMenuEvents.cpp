/*
 * Connects the main menu's buttons and the game's events to the page's methods. BindClicks
 * attaches the click handlers, most of which open a screen, while Listen joins or leaves the
 * message bus and the managers' own events. Most messages and events end in one of the page's Set
 * methods, so a change elsewhere touches one button or item and not the whole page. Listen notes
 * each subscription as it makes it, and Listen(false) undoes exactly those. The handlers capture
 * the page itself, so Listen(false) has to run before the page is destroyed.
 */
#include <string>

#include "config/CommunityAreaConfig.h"
#include "config/StageTreasureChestTaskConfig.h"
#include "data/account/AccountManager.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/ResPath.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/community/CommunityManager.h"
#include "data/offers/GrowPackManager.h"
#include "data/offers/PassRewardsManager.h"
#include "data/offers/PiggyBankManager.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "data/progression/WantedTaskManager.h"
#include "data/tasks/AchievementManager.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "screens/menu/UIMainMenu.h"
#include "ui/core/ActivityScreenEvents.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/popups/UIHud.h"

namespace {
constexpr const char* Owner = "UIMainMenu";
constexpr int AllAreasUnlockedText = 167;
constexpr const char* TopLayer = "Top";

// Gives false for missing arguments, a missing first argument or one that is not a bool. The
// pointer form of any_cast returns null on a wrong type instead of throwing.
bool Arg0Bool(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    const bool* v = a ? std::any_cast<bool>(a) : nullptr;
    return v && *v;
}
}  // namespace

// Adds listeners and removes none, so it is meant to run once for a set of buttons; a second call
// would make each click run its handler twice.
void UIMainMenu::BindClicks() {
    struct Opens {
        engine::Ref<engine::Button> button;
        const char* path;
        const char* dot;
    };
    // The third column is the name under which a click is reported through SDKHelper. With
    // nullptr, as for button_Set, the screen opens without a report.
    const Opens opens[] = {
        {button_Set, ResPath::UI::UISET, nullptr},
        {button_Qihuo.button, ResPath::UI::UIQIHUO, nullptr},
        {button_Suanming.button, ResPath::UI::UISUANMING, nullptr},
        {button_AdsWood.button, ResPath::UI::UIADSWOOD, nullptr},
        {button_AdsGoods.button, ResPath::UI::UIBUYADS, nullptr},
        {button_AdsCharacter.button, ResPath::UI::UIADSCHARACTER, nullptr},
        {button_Shop.button, ResPath::UI::UINEWSHOP, "ShopEntry"},
        {button_LogonPack.button, ResPath::UI::UILOGONPACK, "LogonPackEntry"},
        {button_GrowPack.button, ResPath::UI::UIGROWPACK, "CharacterGrowPackEntry"},
        {button_PiggyBank.button, ResPath::UI::UIPIGGYBANK, "PiggyBankEntry"},
    };
    for (const Opens& o : opens) {
        // A button the page does not have is passed over, and the others are still bound.
        if (!o.button) continue;
        // The table is gone by the time of a click, so the handler copies what it needs. The two
        // strings may be kept as bare pointers because they point at constants.
        o.button->onClick().AddListener([button = o.button, path = o.path, dot = o.dot] {
            if (dot) SDKHelper::Instance().DotClickBtn(dot, Path, button->gameObject()->name(), "");
            UIHud::OpenScreen(path);
        });
    }
    if (button_AdFree.button)
        button_AdFree.button->onClick().AddListener([] {
            // In the pop-up chain the first argument is the check that comes next. Opened by hand,
            // nothing follows, so an empty function takes its place.
            UIHud::OpenScreen(ResPath::UI::UIMONTHLYCARDPOPUP,
                              {std::function<void()>{}, std::vector<int>{90, 100, 10}});
        });
    // No callback is handed over here. The button is brought up to date by the two order messages
    // that Listen ties to SetPendingOrderBtn.
    if (button_PendingOrder.button)
        button_PendingOrder.button->onClick().AddListener(
            [] { IapManager::Instance().CompleteOrder(IapManager::CompleteCallBack{}); });
    if (button_ChestRewardBG) button_ChestRewardBG->onClick().AddListener(this, &UIMainMenu::OnClickChest);
    if (button_CommunityInfo) button_CommunityInfo->onClick().AddListener(this, &UIMainMenu::OnClickCommunityInfo);
    if (button_Instance.button) button_Instance.button->onClick().AddListener(this, &UIMainMenu::OnClickInstance);
}

void UIMainMenu::OnClickCommunityInfo() {
    const auto* record = CommunityManager::Instance().LocalData();
    // Without a local record no area counts as unlocked, so the screen opens as long as one is
    // configured.
    const std::size_t unlocked = record ? record->UnlockArea.size() : 0;
    // With 5 configured areas, 4 unlocked still open the screen, while 5 bring the message
    // instead.
    if (unlocked < CommunityAreaConfig::ConfigList().size())
        UIHud::OpenScreen(ResPath::UI::UICOMMINFO);
    else
        ExComHitMessage::Hit(AllAreasUnlockedText);
}

void UIMainMenu::OnClickChest() {
    StageTreasureChestTaskManager& chests = StageTreasureChestTaskManager::Instance();
    const NuvoFramework::Persistent::StageTreasureChestTask* chest = chests.GetCurCmpTask();
    const StageTreasureChestTaskConfig* config = chest ? chest->Config() : nullptr;
    // Covers both no finished task and a finished task whose config row is missing: neither has a
    // reward to give, so the tap opens the chest screen.
    if (!config) {
        UIHud::OpenScreen(ResPath::UI::UISTAGETREASURECHEST);
        return;
    }
    // Credited beside the claim mark, one save pass for both, and the bar closed to a
    // second tap: an app that ends while the reward pop-up is up neither loses the chest
    // nor pays it twice.
    if (button_ChestRewardBG) button_ChestRewardBG->SetInteractable(false);
    // Copied out before the claim, so the callback needs neither the chest pointer nor the page.
    const int taskId = chest->taskData().TaskID;
    ItemManager::ItemCountDic reward;
    reward.Add(config->DropID, config->DropIDNum);
    ItemManager::Instance().ClaimAward(reward, [taskId](const ItemManager::ItemCountDic& added) {
        // The report lists what the callback hands over, not the reward that was asked for.
        SDKHelper::ItemCounts items(added.begin(), added.end());
        SDKHelper::Instance().Dot(DotID::KillCounterTaskClaim, nullptr, &items, {DotArg(taskId)});
    });
    chests.ClaimCurCompleteTask();
    // Runs after the claim, so the bar is set from the state the claim left behind.
    SetChestBar();
    if (button_ChestRewardBG) button_ChestRewardBG->SetInteractable(true);
}

// OnOpenOrCloseBuildUI is what moves the canvas to this layer and back, so the layer doubles as
// the mark that the build view is open. A missing canvas counts as not on top.
bool UIMainMenu::IsCommunityBtnSortingTop() const {
    return communityCanvas && communityCanvas->sortingLayerName() == TopLayer;
}

// Opening lifts the community canvas to the top layer and blocks its info button. Closing undoes
// both and then looks for a level-up to show. A message without a readable flag counts as closing.
void UIMainMenu::OnOpenOrCloseBuildUI(MsgArgs* args) {
    const bool open = Arg0Bool(args);
    engine::Canvas* rootCanvas = RootCanvas();
    if (communityCanvas) {
        if (open) communityCanvas->SetSortingLayerName(TopLayer);
        else if (rootCanvas) communityCanvas->SetSortingLayerID(rootCanvas->sortingLayerID());
    }
    if (button_CommunityInfo) button_CommunityInfo->SetInteractable(!open);
    if (open) return;
    CommunityManager& community = CommunityManager::Instance();
    const int level = community.CommunityLevel();
    // Needs a level that differs from the one last noted and an area to unlock at it, which a
    // negative result denies. Going from 4 to 5 with CheckAreaUnlock(5) giving 2 opens the pop-up;
    // closing again at 5 does not.
    if (level != lastCommunityLevel && community.CheckAreaUnlock(level) >= 0)
        UIHud::OpenScreen(ResPath::UI::UICOMMLEVELUP);
    // Noted whether or not the pop-up was due, so a level without an area is not looked at again
    // on the next close.
    lastCommunityLevel = level;
}

void UIMainMenu::OnIAPPurchased(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    const auto* product = a ? std::any_cast<IapManager::ProductPtr>(a) : nullptr;
    // Stops on a missing argument, on one of another type and on an empty product pointer.
    if (!product || !*product) return;
    // The first match wins, so one purchase updates one kind of button. Ad-free and lifetime card
    // products share the same one.
    if ((*product)->IsLogonPack()) SetLogonPackBtn();
    else if ((*product)->IsAdFree() || (*product)->IsLifeTimeCard()) SetAdFreeBtn();
    else if ((*product)->IsPass()) SetPassItems();
}

void UIMainMenu::Listen(bool on) {
    if (!on) {
        // The page may outlive the bus (a reset frees it late): the other events are left all the same.
        if (MsgManager::HasInstance())
            for (const auto& [msg, handler] : busHandlers_) MsgManager::Instance().UnRegister(msg, handler);
        // Cleared even when the bus is gone: leftover entries would make the next Listen(true)
        // return early and join nothing.
        busHandlers_.clear();
        for (const auto& leave : leaveEvents_) leave();
        leaveEvents_.clear();
        return;
    }
    // A filled list is the mark that the page has joined, for the managers' events too. A second
    // Listen(true) stops here instead of doubling the handlers.
    if (!busHandlers_.empty()) return;
    MsgManager& bus = MsgManager::Instance();
    // Registers a handler and keeps it beside its message number, because leaving the bus passes
    // both back to UnRegister.
    auto on_ = [&](int msg, std::function<void(MsgArgs*)> fn) {
        const MsgManager::Handler handler = MsgManager::MsgDelegate::Make(std::move(fn));
        bus.Register(msg, handler);
        busHandlers_.emplace_back(msg, handler);
    };
    // Fits a method without parameters to the bus by dropping the message's arguments:
    // refresh(&UIMainMenu::SetShopBtn) gives a handler that calls SetShopBtn() on this page.
    auto refresh = [this](void (UIMainMenu::*fn)()) { return [this, fn](MsgArgs*) { (this->*fn)(); }; };
    on_(BattleMsg::QihuoNum, refresh(&UIMainMenu::SetQihuoBtn));
    on_(BattleMsg::IAPPurchased, [this](MsgArgs* args) { OnIAPPurchased(args); });
    on_(BattleMsg::IAPUncompleteOrderReady, refresh(&UIMainMenu::SetPendingOrderBtn));
    on_(BattleMsg::IAPCompleteOrder, refresh(&UIMainMenu::SetPendingOrderBtn));
    on_(BattleMsg::EndBonusTask, refresh(&UIMainMenu::SetBonusItem));
    on_(BattleMsg::GetBonusTask, refresh(&UIMainMenu::SetBonusItem));
    // Both community messages set the info button again, but an unlocked area also looks for a
    // guide. It passes false so that the pop-up chain does not go on from there.
    on_(BattleMsg::CommunityAreaUnlock, [this](MsgArgs*) {
        if (exCom_CommunityInfoBtn) exCom_CommunityInfoBtn->SetExCom();
        CheckGuide(false);
    });
    on_(BattleMsg::CommunityBuildUpgrade, [this](MsgArgs*) {
        if (exCom_CommunityInfoBtn) exCom_CommunityInfoBtn->SetExCom();
    });
    on_(BattleMsg::SellWoodsShow, refresh(&UIMainMenu::SetWoodsBtn));
    on_(BattleMsg::EndSellWoods, refresh(&UIMainMenu::SetWoodsBtn));
    // SetFragBtn is told by the message whether the sale is on, unlike the wood and goods setters,
    // which get no flag.
    on_(BattleMsg::SellFragShow, [this](MsgArgs*) { SetFragBtn(true); });
    on_(BattleMsg::EndSellFrag, [this](MsgArgs*) { SetFragBtn(false); });
    on_(BattleMsg::SellGoodsShow, refresh(&UIMainMenu::SetGoodsBtn));
    on_(BattleMsg::EndSellGoods, refresh(&UIMainMenu::SetGoodsBtn));
    on_(BattleMsg::WeekSingn, refresh(&UIMainMenu::SetSignItem));
    on_(BattleMsg::OpenOrCloseBuildUI, [this](MsgArgs* args) { OnOpenOrCloseBuildUI(args); });
    on_(BattleMsg::ShopGoodsRedRefresh, refresh(&UIMainMenu::SetShopBtn));

    // Takes the event as a member pointer, so one helper serves managers of different types. The
    // leave step keeps that pointer and the key, not the manager's address, and asks HasInstance
    // first, so a manager that is already gone is left alone.
    auto join = [this]<class M>(M& manager, engine::Delegate<void()> M::*event, std::function<void()> fn) {
        const engine::HandlerKey key = (manager.*event).Add(std::move(fn));
        leaveEvents_.push_back([event, key] {
            if (M::HasInstance()) (M::Instance().*event).Remove(key);
        });
    };
    join(StageTreasureChestTaskManager::Instance(), &StageTreasureChestTaskManager::OnTaskDataChanged,
         [this] { SetChestBar(); });
    join(WantedTaskManager::Instance(), &WantedTaskManager::OnTaskDataChanged, [this] { SetWantedItem(); });
    join(GrowPackManager::Instance(), &GrowPackManager::OnGrowPackDataChanged, [this] { SetGrowPackBtn(); });
    join(AchievementManager::Instance(), &AchievementManager::OnAchievementDataChanged,
         [this] { SetAchievementItem(); });
    join(PassRewardsManager::Instance(), &PassRewardsManager::OnPassRewardDataChanged, [this] { SetPassItems(); });
    join(PiggyBankManager::Instance(), &PiggyBankManager::OnPiggyBankDataChanged, [this] { SetPiggyBankBtn(); });
    join(ZarnetActivityManager::Instance(), &ZarnetActivityManager::OnActivityDataListChanged,
         [this] { SetCombinationActivityBtn(); });
    // A new day, a changed list, a closed activity screen and a changed activity state all lead to
    // this one setter.
    join(AccountManager::Instance(), &AccountManager::OnNewDay, [this] { SetCombinationActivityBtn(); });
    // This event is reached through a static function and not through a manager, so join does not
    // fit and the key is kept by hand.
    const engine::HandlerKey closedKey =
        ActivityScreenEvents::CombinationActivityClosed().Add([this] { SetCombinationActivityBtn(); });
    leaveEvents_.push_back([closedKey] { ActivityScreenEvents::CombinationActivityClosed().Remove(closedKey); });
    // The task's text is built, not a fixed label, so it is rebuilt in the new language.
    const engine::HandlerKey languageKey = Formula::LanguageChanged().Add([this] {
        SetChestBar();
        if (exCom_MianTask) exCom_MianTask->SetExCom();
    });
    leaveEvents_.push_back([languageKey] { Formula::LanguageChanged().Remove(languageKey); });
    // The event passes the activity along, which join's delegate type without parameters cannot
    // take. It is raised for other kinds of activity as well, so the cast lets just the
    // combination ones through.
    const engine::HandlerKey stateKey =
        ZarnetActivityManager::Instance().OnActivityStateChanged.Add([this](ZarnetActivity& activity) {
            if (dynamic_cast<ZarnetCombinationActivity*>(&activity)) SetCombinationActivityBtn();
        });
    leaveEvents_.push_back([stateKey] {
        if (ZarnetActivityManager::HasInstance()) ZarnetActivityManager::Instance().OnActivityStateChanged.Remove(stateKey);
    });
}
