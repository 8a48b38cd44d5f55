// The home page's button rules: when each button and dock item shows and what it marks.
#include <algorithm>
#include <utility>

#include "config/BonusTaskConfig.h"
#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/purchases/IapManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/trading/QiHuoManager.h"
#include "data/RemoteValue.h"
#include "data/offers/AdFreeManager.h"
#include "data/offers/GrowPackManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/offers/PassRewardsManager.h"
#include "data/offers/PiggyBankManager.h"
#include "data/progression/InstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/StageTreasureChestTask.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "data/shop/WeekSignManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "screens/menu/UIMainMenu.h"
#include "ui/AnimationManager.h"

namespace {
using Group = UIMainMenu::ButtonGroupType;
using Type = UIMainMenu::ButtonType;

bool IsOpen(int feature) { return OpenFuncManager::Instance().IsFuncOpen(feature); }
std::int64_t Now() { return TimeTools::GetTimeStamp(); }
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void ShowPart(const engine::Ref<engine::UiRect>& part, bool on) {
    if (part) part->gameObject()->SetActive(on);
}
}  // namespace

// Runs the rules in one pass. Each reads the managers afresh, so a rule can also be run alone, as
// OnTick and the unlock waits do.
void UIMainMenu::OnRefreshButtonState() {
    SetSignItem();
    SetQihuoBtn();
    SetSuanmingBtn();
    if (exCom_CommunityInfoBtn) exCom_CommunityInfoBtn->SetExCom();
    SetWoodsBtn();
    SetFragBtn(false);
    SetBonusItem();
    SetGoodsBtn();
    SetShopBtn();
    SetLogonPackBtn();
    SetAdFreeBtn();
    SetChestBar();
    SetWantedItem();
    SetGrowPackBtn();
    SetAchievementItem();
    SetPassItems();
    SetPiggyBankBtn();
    SetCombinationActivityBtn();
    SetInstanceBtn();
    SetPendingOrderBtn();
    // Orders are asked for only while none are held, so refreshing a page with a waiting order
    // sends no further request.
    if (IapManager::Instance().OrderList().empty()) IapManager::Instance().GetUncompleteOrders(nullptr);
}

void UIMainMenu::SetSignItem() {
    dock.SetButtonState(Group::Daily, Type::Sign, !WeekSignManager::Instance().IsAllWeekSignOver() && IsOpen(daliySignFuncID));
}

void UIMainMenu::SetQihuoBtn() {
    const bool hidden = OpenFuncManager::Instance().CheckHideOpenFunc(qihuoFuncID);
    // The limit is a float and may be fractional: at 2.5 the button shows with 2 sales counted and
    // goes with the third, and at 0 it is hidden from the start.
    const float limit = CommonData::Current().QihuoLimitCount;
    button_Qihuo.Show(!hidden && limit > static_cast<float>(QiHuoManager::Instance().BuyCount()) && IsOpen(qihuoFuncID));
}

void UIMainMenu::SetSuanmingBtn() {
    // The remote value wins when there is one; the local setting passed second is the fallback.
    const bool hidden = RemoteValue::Bool("IsHideSuanmingFunc", CommonData::Current().IsHideSuanmingFunc);
    button_Suanming.Show(!hidden && IsOpen(suanmingFincID));
}

void UIMainMenu::SetAdFreeBtn() {
    const bool hidden = RemoteValue::Bool("IsHideAdFreeFunc", CommonData::Current().IsHideAdFreeFunc);
    button_AdFree.Show(!hidden && !AdFreeManager::Instance().HasFreeAdPrivilege() && IsOpen(adFreeFuncID));
}

// The end in seconds: unlock time plus a duration in hours, so 72 hours add 259200. The cast
// before the product makes it a 64-bit one. Without account data the unlock time counts as 0,
// which puts the end far in the past.
std::int64_t UIMainMenu::LogonPackEnd() const {
    const AccountLocalData* account = AccountManager::Instance().LocalData();
    return (account ? account->logonPackUnlockTime : 0) + static_cast<std::int64_t>(CommonData::Current().LogonPackDur) * 3600;
}

void UIMainMenu::SetLogonPackBtn() {
    const IapManager::ProductPtr pack = IapManager::Instance().LogonPack();
    // The end second itself still counts as open. A missing pack does not hide the button; only
    // one that has reached its limit does.
    button_LogonPack.Show(LogonPackEnd() >= Now() && IsOpen(logonPackFuncID) && !(pack && pack->IsReachLimit()));
}

void UIMainMenu::SetGrowPackBtn() {
    const GrowPackManager& packs = GrowPackManager::Instance();
    const bool open = IsOpen(growPackFuncID);
    // One feature opens all three entries; each then needs a pack in its own list.
    button_GrowPack.Show(open && !packs.ActivePackList().empty());
    dock.SetButtonState(Group::TimeLimitPack, Type::ResourceGrowPack, open && !packs.ActiveResoucePackList().empty());
    dock.SetButtonState(Group::TimeLimitPack, Type::ChapterGrowPack, open && !packs.ActiveChapterPackList().empty());
}

void UIMainMenu::SetPiggyBankBtn() {
    const PiggyBankManager& bank = PiggyBankManager::Instance();
    button_PiggyBank.Show(IsOpen(piggyBankFuncID) && bank.HasCurPhase());
    // A full bank gets the red mark, the countdown and the running animation. OnTick takes the
    // countdown's active state as the sign that there is a time to write, so that state must be
    // set here.
    const bool full = bank.HasCurPhase() && bank.IsFull();
    ShowPart(button_PiggyBank.red, full);
    if (button_PiggyBank.countdown) button_PiggyBank.countdown->gameObject()->SetActive(full);
    if (full) AnimationManager::Restart(DotAnims(), "piggyBank");
    else AnimationManager::Stop(DotAnims(), "piggyBank");
}

// Sets the marks only; the button itself is shown by the unlock wait. A free diamond lights both
// marks, the monthly card only the first.
void UIMainMenu::SetShopBtn() {
    const AccountManager& account = AccountManager::Instance();
    const bool freeDiamond = account.CanClaimFreeDiamond() || account.CanClaimFreeDiamond2();
    ShowPart(button_Shop.red, MonthlyCardManager::Instance().IsMainRed() || freeDiamond);
    ShowPart(recTrans_redFreeDiamond, freeDiamond);
}

void UIMainMenu::SetChestBar() {
    StageTreasureChestTaskManager& chests = StageTreasureChestTaskManager::Instance();
    const bool shown = IsOpen(stageChestFuncID) && !chests.IsAllEnd();
    if (button_ChestRewardBG) button_ChestRewardBG->gameObject()->SetActive(shown);
    if (!shown) return;
    // A task returned here comes before the current one. With neither, the bar stays up with what
    // it last held.
    const NuvoFramework::Persistent::StageTreasureChestTask* chest = chests.GetCurCmpTask();
    if (!chest && chests.curTask) chest = &*chests.curTask;
    if (!chest) return;
    if (image_ChestReward) image_ChestReward->SetOverrideSprite(chest->ChestIcon());
    SetText(text_ChestName, chest->ChestName());
    if (slider_ChestPro) slider_ChestPro->SetFillAmount(chest->CurProValue());
    SetText(text_ChestPro, chest->TaskDesc());
    ShowPart(recTrans_Vfx_CommUI002, chest->IsComplete());
    ShowPart(recTrans_redChest, chest->IsComplete());
}

void UIMainMenu::SetInstanceBtn() {
    const InstanceManager& instances = InstanceManager::Instance();
    button_Instance.Show(instances.IsShowMainBtn());
    ShowPart(button_Instance.red, instances.IsRed());
}

void UIMainMenu::SetPendingOrderBtn() { button_PendingOrder.Show(!IapManager::Instance().OrderList().empty()); }

// Shared by the wood and goods offers. Showing is immediate, with the in animation started over at
// each call. Hiding plays the out animation first, and the button stays active until that ends.
void UIMainMenu::SetSellBtn(const FixedButton& btn, bool can, std::int64_t endTime, const char* in, const char* out) {
    if (can) {
        btn.Show(true);
        AnimationManager::Restart(DotAnims(), in);
        SetText(btn.countdown, TimeTools::GetTimeWithFreeFormat(endTime - Now()));
        return;
    }
    if (!btn.Showing()) return;
    // The callback can run after this call has returned, so it holds its own copy of the ref and
    // tests it again, in case the button is gone by then.
    engine::Ref<engine::Button> button = btn.button;
    AnimationManager::Restart(DotAnims(), out, [button] {
        if (button) button->gameObject()->SetActive(false);
    });
}

void UIMainMenu::SetWoodsBtn() {
    const MainLevelManager& levels = MainLevelManager::Instance();
    AdFreeManager& adFree = AdFreeManager::Instance();
    const bool privileged = adFree.HasFreeAdPrivilege();
    // An advert must be left as well, and the privilege decides which count is asked:
    // HasFreeAdLeft with it, HasNorAdLeft without.
    const bool can = levels.IsCanSellWoods() && (privileged ? adFree.HasFreeAdLeft() : adFree.HasNorAdLeft());
    const MainLevelLocalData* data = levels.LocalData();
    SetSellBtn(button_AdsWood, can, data ? data->SellWoodsEndTime : 0, "SellWoodsIn", "SellWoodsOut");
}

void UIMainMenu::SetGoodsBtn() {
    const MainLevelManager& levels = MainLevelManager::Instance();
    const MainLevelLocalData* data = levels.LocalData();
    SetSellBtn(button_AdsGoods, levels.IsCanSellGoods(), data ? data->SellGoodsEndTime : 0, "SellGoodsIn", "SellGoodsOut");
}

void UIMainMenu::SetFragBtn(bool shown) { button_AdsCharacter.Show(shown); }

// The item goes once as many tasks are claimed as there are rows: with 5 rows, 4 claimed still
// shows it and 5 does not. No saved data counts as none claimed.
void UIMainMenu::SetBonusItem() {
    const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData();
    const int claimed = tasks ? tasks->BonusTaskGetPro : 0;
    dock.SetButtonState(Group::Challenge, Type::BonusTask,
                        claimed < static_cast<int>(BonusTaskConfig::ConfigList().size()) && IsOpen(bonusTaskFuncID));
}

void UIMainMenu::SetWantedItem() { dock.SetButtonState(Group::Challenge, Type::Wanted, IsOpen(wantedFuncID)); }

void UIMainMenu::SetAchievementItem() {
    dock.SetButtonState(Group::Challenge, Type::Achievement, AchievementManager::Instance().Unlock());
}

void UIMainMenu::SetPassItems() {
    const PassRewardsManager& passes = PassRewardsManager::Instance();
    for (auto [pass, type] : {std::pair{1, Type::PassReward1}, std::pair{2, Type::PassReward2}})
        dock.SetButtonState(Group::Fund, type, passes.IsChapterUnlock(pass) && passes.HasPassReward(pass));
}

// Keeps the countdown texts current. The clock is read once, so all are measured from the same
// second. The sale offers get only new text here and are not hidden by the tick, while the logon
// and grow packs run their own rule when time is up.
void UIMainMenu::OnTick() {
    const MainLevelManager& levels = MainLevelManager::Instance();
    const MainLevelLocalData* data = levels.LocalData();
    const std::int64_t now = Now();
    if (data && levels.IsCanSellWoods())
        SetText(button_AdsWood.countdown, TimeTools::GetTimeWithFreeFormat(data->SellWoodsEndTime - now));
    if (data && levels.IsCanSellFrag())
        SetText(button_AdsCharacter.countdown, TimeTools::GetTimeWithFreeFormat(data->SellFragEndTime - now));
    if (data && levels.IsCanSellGoods())
        SetText(button_AdsGoods.countdown, TimeTools::GetTimeWithFreeFormat(data->SellGoodsEndTime - now));
    if (button_LogonPack.Showing()) {
        const std::int64_t remaining = LogonPackEnd() - now;
        // At 0 seconds left the rule still finds the pack open, so the button stays with its last
        // text; one second later, at -1, the same call hides it.
        if (remaining < 1) SetLogonPackBtn();
        else SetText(button_LogonPack.countdown, TimeTools::GetTimeWithFreeFormat1_Second(remaining));
    }
    const GrowPackManager& packs = GrowPackManager::Instance();
    if (button_GrowPack.Showing() && !packs.ActivePackList().empty()) {
        const std::shared_ptr<GrowPack> first = packs.ExpireFirst();
        const std::int64_t remaining = first ? first->EndTime() - now : 0;
        if (remaining < 1) SetGrowPackBtn();
        else SetText(button_GrowPack.countdown, TimeTools::GetTimeWithFreeFormat1_Second(remaining));
    }
    if (button_PiggyBank.Showing() && button_PiggyBank.countdown && button_PiggyBank.countdown->gameObject()->IsActiveSelf()) {
        const PiggyBankLocalData* bank = PiggyBankManager::Instance().LocalData();
        const std::int64_t end = bank ? bank->CurEndTimeStamp : 0;
        // Past the end, the time is held at 0 instead of going negative.
        SetText(button_PiggyBank.countdown, TimeTools::GetTimeWithFreeFormat1_Second(std::max<std::int64_t>(end - now, 0)));
    }
}

// Gives each feature that is still locked a one-time wait for the UnlockFunc message. Nothing here
// looks for waits already registered, so a second call would add another for each feature still
// locked. The handlers hold this page by plain pointer, so they must be unregistered before it is
// destroyed.
void UIMainMenu::RegisterUnlockWaits() {
    // A null rule sends the feature to the chain of ids in the handler.
    const std::pair<int, void (UIMainMenu::*)()> waits[] = {
        {qihuoFuncID, &UIMainMenu::SetQihuoBtn},
        {daliyTaskFuncID, &UIMainMenu::SetDaliyTaskButton},
        {daliySignFuncID, &UIMainMenu::SetSignItem},
        {suanmingFincID, &UIMainMenu::SetSuanmingBtn},
        {sellWoodsFuncID, nullptr},
        {sellGoodsFuncID, nullptr},
        {sellFragFuncID, nullptr},
        {bonusTaskFuncID, &UIMainMenu::SetBonusItem},
        {shopFuncID, nullptr},
        {logonPackFuncID, &UIMainMenu::SetLogonPackBtn},
        {adFreeFuncID, &UIMainMenu::SetAdFreeBtn},
        {growPackFuncID, &UIMainMenu::SetGrowPackBtn},
        {piggyBankFuncID, &UIMainMenu::SetPiggyBankBtn},
        {stageChestFuncID, &UIMainMenu::SetChestBar},
        {wantedFuncID, &UIMainMenu::SetWantedItem},
    };
    for (const auto& [feature, rule] : waits) {
        if (IsOpen(feature)) continue;
        // The handler knows itself by its key only: holding itself would keep it alive forever.
        MsgManager::Handler handler = MsgManager::MsgDelegate::Make(nullptr);
        // The copy in self is taken before fn is assigned, so it carries the key but not this
        // function.
        handler.fn = [this, feature = feature, rule = rule, self = handler](MsgArgs* args) {
            const std::any* a = args ? args->Get(0) : nullptr;
            const int* id = a ? std::any_cast<int>(a) : nullptr;
            // A message with no argument, one of another type or another feature's id leaves the
            // wait in place.
            if (!id || *id != feature) return;
            // The three advert offers and the shop only show on their opening.
            if (rule) (this->*rule)();
            else if (feature == sellWoodsFuncID) button_AdsWood.Show(true);
            else if (feature == sellGoodsFuncID) button_AdsGoods.Show(true);
            else if (feature == sellFragFuncID) SetFragBtn(true);
            else if (feature == shopFuncID) button_Shop.Show(true);
            // Both entries go, the manager's and the page's own, so a repeated message finds
            // nothing to run. The key links them, since each list has its own copy.
            MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, self);
            std::erase_if(unlockWaits_, [&](const MsgManager::Handler& h) { return h.key == self.key; });
        };
        unlockWaits_.push_back(handler);
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, handler);
    }
}
