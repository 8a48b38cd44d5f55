/*
 * Runs the main menu's chain of pop-ups. CheckOpen starts it, and control goes through the piggy
 * bank, guides, packs, monthly card, weekly sign, combination activity, bonus task, achievements
 * and community area, in that order. A check with nothing to show calls the next one directly;
 * otherwise the next one travels along as the action to run at the end. A guide that starts in
 * between stops the pass there. isFirstCheck and the two hasChecked sets carry over from pass to
 * pass and decide what a later one may still show.
 */
#include <algorithm>
#include <functional>

#include "config/BonusTaskConfig.h"
#include "config/CombinationActivityConfig.h"
#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/ResPath.h"
#include "data/account/OpenFuncManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/community/CommunityManager.h"
#include "data/offers/GrowPackManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/offers/PiggyBankManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/shop/WeekSignManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/TaskDataManager.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"
#include "screens/menu/UIMainMenu.h"
#include "ui/widgets/AnimBundle.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

// Each check opens at most one pop-up and hands it the next check; a pop-up that does
// not come up runs that check at once, so a missing screen never stalls the chain.

namespace {
using Action = std::function<void()>;
constexpr const char* Owner = "UIMainMenu";
constexpr const char* ClickMaskPath = ResPath::UI::UICLICKMASK;
constexpr const char* PiggyBankPath = ResPath::UI::UIPIGGYBANK;
constexpr const char* DiamondIcon = "Prefabs/UI/Common/_Image_Diamonds";
constexpr const char* CommLevelupPath = ResPath::UI::UICOMMLEVELUP;
constexpr int LogonPackFuncID = 138;
constexpr int GuideGroup = 1;
constexpr int GuideFirstVisitDone = 1299;
constexpr int GuideFirstVisit = 1213;
constexpr int GuideRuneGachaDone = 200015;
constexpr int GuideRuneGacha = 200012;

// Runs the end action just when the screen did not come up. The caller has to put the same action
// into the arguments as well, or the chain would stop at a pop-up that did open.
void OpenOrRun(const std::string& path, const NuvoFramework::UI::Base::ShowArgs& args, const Action& end) {
    if (!UIHud::TryOpenScreen(path, Owner, args)) end();
}
}  // namespace

void UIMainMenu::CheckOpen() {
    OpenFuncManager& funcs = OpenFuncManager::Instance();
    // A panel that is waiting goes before the chain and gets the chain's first check as its end
    // action. An id below 1 means none is waiting.
    if (funcs.ShowAniPaneID >= 1) {
        funcs.OpenPanel(funcs.ShowAniPaneID, [this] { CheckPiggBank(); });
        return;
    }
    CheckPiggBank();
}

void UIMainMenu::CheckPiggBank() {
    PiggyBankManager& bank = PiggyBankManager::Instance();
    const PiggyBankPhase* phase = bank.CurPhase();
    if (!phase || !bank.IsPop) return CheckGuide(true);
    // Cleared before anything is decided, so each time the flag is set it is good for one attempt,
    // even if the next line then turns the pop-up down.
    bank.IsPop = false;
    // The limit applies to a full bank alone; one that is not full is never asked CanPopup.
    if (bank.IsPopFull && !phase->CanPopup()) return CheckGuide(true);
    const Action end = [this] { CheckGuide(true); };
    const CommonData& common = CommonData::Current();
    // Keeps the number of flying icons within bounds whatever the config says: 0 becomes 1 and 50
    // becomes 20.
    const int n = std::clamp(common.CoinExplodeNum, 1, 20);
    engine::Transform* root = RootAniTrans();
    const engine::Vector3 from = root ? root->position() : engine::Vector3{};
    // Without the bank's button the flight ends where it starts, so the target is defined in
    // either case.
    const engine::Vector3 to = button_PiggyBank.button ? button_PiggyBank.button->transform()->position() : from;
    // Copies all it uses, including the CommonData behind the reference, because a pop-up may run
    // it long after this function has returned.
    auto fly = [=](bool bySpeed, Action landed) {
        UIHud::TryOpenScreen(ClickMaskPath, Owner);
        // Closes the click mask before the next step, so that whatever opens then does not share
        // the screen with it.
        auto allEnd = [landed = std::move(landed)] {
            UIManager::Instance().Close(ClickMaskPath);
            landed();
        };
        using NuvoFramework::NuvoTool::AnimBundle;
        GameDriver::Instance()->StartRoutine(
            bySpeed ? AnimBundle::IGenerateTargetUI1(from, to, n, common.CoinExplodeRange, common.CoinExplodeTime, 3.0f,
                                                     DiamondIcon, root, nullptr, allEnd, common.CoinSecondsTime)
                    : AnimBundle::IGenerateTargetUI(from, to, n, common.CoinExplodeRange, common.CoinExplodeTime,
                                                    common.CoinExplodeFly, DiamondIcon, root, nullptr, allEnd,
                                                    common.CoinSecondsTime));
    };
    // A full bank shows the flight first and the pop-up after it. Otherwise the order is reversed:
    // the pop-up first, then the flight, then the guides.
    if (bank.IsPopFull) {
        fly(true, [end] {
            // Counted once the icons have landed and before the screen is tried, so an attempt
            // that fails to open counts too.
            PiggyBankManager::Instance().AddPopupCount();
            OpenOrRun(PiggyBankPath, {false, end}, end);
        });
        return;
    }
    // Serves as both the pop-up's end action and the fallback, so the flight takes place even if
    // the screen does not come up.
    const Action after = [fly, end] { fly(false, end); };
    OpenOrRun(PiggyBankPath, {true, after}, after);
}

// With goOn true this is a link of the chain and passes on to the packs; with false it just looks
// for a guide to start. In both cases a guide that starts ends the call.
void UIMainMenu::CheckGuide(bool goOn) {
    GuideManager& guides = GuideManager::Instance();
    const int id = guides.CheckGuide(GuideGroup, false);
    if (id == -1 && !guides.IsSaveGuide(GuideFirstVisitDone)) return guides.StartGuide(GuideFirstVisit);
    if (id > 0) return guides.StartGuide(id);
    if (goOn) return CheckPack();
    // Reached with goOn false alone. The stage has to be at or past the configured level: if that
    // is 10, stage 9 starts nothing and stage 10 does.
    if (ItemManager::Instance().Key1() >= 1 && !guides.IsSaveGuide(GuideRuneGachaDone) &&
        MainLevelManager::Instance().CurStage() >= CommonData::Current().RuneGachaUnlockLevel)
        guides.StartGuide(GuideRuneGacha);
}

// Returns the index of the first pack whose product was not seen before, or -1, and marks products
// as it goes. For A, B, C with A already seen the result is 1 either way; with whole set C is
// marked too, without it C stays new for a later pass.
int UIMainMenu::ScanPacks(const std::vector<std::shared_ptr<GrowPack>>& packs, bool whole) {
    int first = -1;
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const GrowPack* pack = packs[i].get();
        const std::shared_ptr<IapProduct> product = pack ? pack->product() : nullptr;
        // An entry without a product is skipped but still counted, so the returned index fits the
        // list as it was passed in.
        if (!product) continue;
        if (!hasCheckedPacksDic.insert(product->config->ProductID).second) continue;
        if (first == -1) first = static_cast<int>(i);
        if (!whole) break;
    }
    return first;
}

void UIMainMenu::CheckPack() {
    const Action end = [this] { CheckMonthlyCard(); };
    GrowPackManager& packs = GrowPackManager::Instance();
    bool logon = false;
    int grow = -1, chapter = -1, resource = -1;
    // The first pass marks all packs in the three lists as seen, though it opens one pop-up at
    // most. Later passes therefore react just to packs that have appeared since.
    if (isFirstCheck) {
        const IapManager::ProductPtr pack = IapManager::Instance().LogonPack();
        // A missing product does not rule the logon pack out; one that has reached its limit does.
        logon = OpenFuncManager::Instance().IsFuncOpen(LogonPackFuncID) && TimeTools::GetTimeStamp() < LogonPackEnd() &&
                !(pack && pack->IsReachLimit());
        if (pack) hasCheckedPacksDic.insert(pack->config->ProductID);
        grow = ScanPacks(packs.ActivePackList(), true);
        chapter = ScanPacks(packs.ActiveChapterPackList(), true);
        resource = ScanPacks(packs.ActiveResoucePackList(), true);
    } else {
        grow = ScanPacks(packs.ActivePackList(), false);
        // Looked at just when the list before it gave nothing new. ScanPacks marks what it finds,
        // so a pack found here but not shown would be lost to later passes.
        if (grow == -1) chapter = ScanPacks(packs.ActiveChapterPackList(), false);
        if (grow == -1 && chapter == -1) resource = ScanPacks(packs.ActiveResoucePackList(), false);
    }
    // The order of these returns is the priority: the first kind that applies opens, and the
    // others are dropped for this pass.
    if (logon) return OpenOrRun(ResPath::UI::UILOGONPACK, {end}, end);
    if (grow != -1) return OpenOrRun(ResPath::UI::UIGROWPACK, {grow, end}, end);
    if (chapter != -1) {
        engine::Transform* groupRoot = dock.GroupToRootTrans[ButtonGroupType::TimeLimitPack].get();
        return OpenOrRun(ResPath::UI::UICHAPTERGROWPACK, {groupRoot, chapter, end}, end);
    }
    if (resource != -1) return OpenOrRun(ResPath::UI::UIRESOURCEGROWPACK, {resource, end}, end);
    CheckMonthlyCard();
}

void UIMainMenu::CheckMonthlyCard() {
    const Action end = [this] { CheckSign(); };
    if (MonthlyCardManager::Instance().IsShowPopMonthlyCard())
        return OpenOrRun(ResPath::UI::UIMONTHLYCARDPOPUP, {end}, end);
    CheckSign();
}

void UIMainMenu::CheckSign() {
    const Action end = [this] { CheckCombinationActivity(); };
    if (OpenFuncManager::Instance().IsFuncOpen(daliySignFuncID) && WeekSignManager::Instance().IsWeekSignAble())
        return OpenOrRun(ResPath::UI::UIWEEKSIGN, {end}, end);
    CheckCombinationActivity();
}

void UIMainMenu::CheckCombinationActivity() {
    const Action end = [this] { CheckBonusTask(); };
    std::shared_ptr<ZarnetCombinationActivity> last;
    // Has no break, so the last active entry wins: with the first and third of three active, the
    // third is shown.
    for (const auto& activity : ZarnetActivityManager::Instance().CombinationActivityList())
        if (activity && activity->IsActive()) last = activity;
    if (!last || isCheckCombinationActivity) return CheckBonusTask();
    // A running activity whose row is gone has no pop-up to show.
    const CombinationActivityConfig* config = last->Config();
    if (!config || config->EntryPop.empty()) return CheckBonusTask();
    // Set after the config check, so an activity without a pop-up does not use up the one attempt.
    // A screen that then fails to open does use it up.
    isCheckCombinationActivity = true;
    // The path comes from a row a remote override may replace: only a registered,
    // non-developer screen opens.
    if (!UIManager::Instance().ShowFromRow(config->EntryPop, Owner, {last, end})) end();
}

void UIMainMenu::CheckBonusTask() {
    const Action end = [this] { CheckAchievementTask(); };
    const TaskDataLocalData* tasks = TaskDataManager::Instance().LocalData();
    const int claimed = tasks ? tasks->BonusTaskGetPro : 0;
    // The insert comes last on purpose: && reaches it just when the other conditions hold, so the
    // mark is set when the pop-up is about to be tried. The first pass leaves no mark, and the
    // pop-up can still come on a later one.
    if (!isFirstCheck && OpenFuncManager::Instance().IsFuncOpen(bonusTaskFuncID) &&
        claimed < static_cast<int>(BonusTaskConfig::ConfigList().size()) &&
        hasCheckedBonusAndAchieve.insert("BonusTask").second)
        return OpenOrRun(ResPath::UI::UIBONUSTASK, {end}, end);
    CheckAchievementTask();
}

void UIMainMenu::CheckAchievementTask() {
    const Action end = [this] { CheckUnlockCommunityArea(); };
    // Shares the set with the bonus task under a key of its own, so showing one does not hold back
    // the other.
    if (!isFirstCheck && AchievementManager::Instance().Unlock() && hasCheckedBonusAndAchieve.insert("Achievement").second)
        return OpenOrRun(ResPath::UI::UIACHIEVEMENT, {end}, end);
    CheckUnlockCommunityArea();
}

void UIMainMenu::CheckUnlockCommunityArea() {
    // Cleared at the end of the chain, so a pass that a guide cut short leaves the flag set and
    // the next one still counts as the first.
    isFirstCheck = false;
    CommunityManager& community = CommunityManager::Instance();
    // A negative result means no area to unlock at this level. The guide check then gets false, as
    // true would send the chain round again.
    if (community.CheckAreaUnlock(community.CommunityLevel()) < 0) {
        AccountManager::Instance().ShowScore();
        return CheckGuide(false);
    }
    // The last link: it passes no end action, so nothing follows from here whether or not the
    // screen comes up.
    UIHud::TryOpenScreen(CommLevelupPath, Owner);
}
