/*
 * Drives the main chapters' page through the real data managers and checks it by the state of its
 * widgets. The fixture writes a small stage table, language rows and counts into the singletons
 * before a show, because the page reads them as it draws. `ShowAt` then sets the current stage and
 * shows the page, `Select` moves the selection, and taps are made by calling the handlers
 * directly. Screens the page opens are replaced by a probe that adds one line each to `opened`, so
 * a test compares paths and arguments as text.
 */
#include "screens/battle/UILevelChild.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/SGameManager.h"
#include "data/offers/AdFreeManager.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MainLevelTest.h"
#include "nlohmann/json.hpp"
#include "platform/ZarnetConfig.h"
#include "resources/SpawnManager.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/ElementLevelSelectItem.h"
#include "screens/battle/UIMoppingUpResult.h"
#include "ui/cells/ElementVertocalItem.h"
#include "ui/testing/BareTemplates.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/widgets/ExComParts.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/testing/OpenedScreenProbe.h"
#include "ui/core/UIClassRegistry.h"

namespace {

/// The screens the page opens, written down as the path and its arguments.
struct PathAndArgs {
    // Builds the line piece by piece: the path, the first argument if it is a bool, the second if
    // it is a `SweepsPayTP`, then the closing bracket. Arguments {false, Diamond} give "path
    // [false 3]", and an empty list gives the bare path.
    std::string operator()(const std::string& path, const NuvoFramework::UI::Base::ShowArgs& args) const {
        std::string line = path;
        // The emptiness test has to come before `args[0]` is touched. The pointer form of
        // `any_cast` yields null on another type instead of throwing, so screens with other
        // arguments can be recorded too.
        if (const bool* physical = args.empty() ? nullptr : std::any_cast<bool>(&args[0]))
            line += *physical ? " [true" : " [false";
        // The payment is written as its enum number, so reordering `SweepsPayTP` changes the
        // strings the tests expect.
        if (args.size() > 1)
            if (const auto* pay = std::any_cast<SweepsPayTP>(&args[1])) line += " " + std::to_string(static_cast<int>(*pay));
        if (!args.empty()) line += "]";
        return line;
    }
};
using OpenedScreen = OpenedScreenProbe<PathAndArgs>;

/// The page over its sample template, on chapters 1 (three stages, the second a boss)
/// and 2 (two stages), 100201 the end marker; features 101 and 129 open, no tickets.
class LevelChildTest : public ScreenTestBase {
protected:
    static constexpr int Tickets = ItemManager::SWEEPS;

    void SetUp() override {
        ScreenTestBase::SetUp();
        // The probe's screens are created by the registry and know nothing of the fixture, so they
        // reach this vector through a static pointer. It has to be set before a test opens
        // anything.
        OpenedScreen::lines = &opened;
        TimeTools::SetDateTimeStart(1'700'000'000);
        CommonData::Instance = std::make_shared<CommonData>();
        // Captureless lambdas convert to plain function pointers, which lets one loop call five
        // unrelated manager types. This has to run before the unlocks further down: for
        // `OpenFuncManager` the call drops the unlocked features, and two tests use it for just
        // that.
        for (auto* m : std::initializer_list<void (*)()>{
                 [] { MainLevelManager::Instance().SwitchToCloudData(); },
                 [] { OpenFuncManager::Instance().SwitchToCloudData(); },
                 [] { FuncRecordManager::Instance().SwitchToCloudData(); },
                 [] { ItemManager::Instance().SwitchToCloudData(); },
                 [] { AdFreeManager::Instance().SwitchToCloudData(); }})
            m();
        // The ids from 9001 on are the `StageName` values of the stage table below. Text 118 takes
        // the name of the preceding stage at {0}, which gives "after Second" for the third stage.
        SetLanguages("118,after {0},,,,,,\n139,sweeps locked,,,,,,\n168,the end,,,,,,\n9001,First,,,,,,\n9002,Second,,,,,,\n"
                     "9003,Third,,,,,,\n9101,Fourth,,,,,,\n");
        // Only 100001 has rewards, two entries split by a semicolon, and only 100002 has a boss.
        // The tests address stages by chapter and 0-based position, so 100101 is chapter 2, index
        // 0. Adding or moving a row shifts those positions and the neighbours named in the unlock
        // texts.
        MainLevelTest::SetStages({
            {{"ID", "100001"}, {"Chapter", "1"}, {"StageName", "9001"}, {"Cost", "5"}, {"Reward", "100|30;103|2"}},
            {{"ID", "100002"}, {"Chapter", "1"}, {"StageName", "9002"}, {"Cost", "5"}, {"IsBossLevel", "1"},
             {"StageExhibitionBOSS", "1003"}},
            {{"ID", "100003"}, {"Chapter", "1"}, {"StageName", "9003"}, {"Cost", "5"}},
            {{"ID", "100101"}, {"Chapter", "2"}, {"StageName", "9101"}, {"Cost", "6"}},
            {{"ID", "100102"}, {"Chapter", "2"}, {"Cost", "6"}},
            {{"ID", "100201"}, {"Chapter", "3"}},
        });
        SpawnManager& pools = SpawnManager::Instance();
        pools.Install();
        pools.CreatePool(ElementLevelSelectItem::AssetsName, "UI", 0);
        pools.CreatePool(ElementVertocalItem::AssetsName, "UI", 0);
        UIClassRegistry::Add<OpenedScreen>("", "OpenedScreen");
        BattleScreenSlots::Regist();
        // The real sweep and power-up screens give their paths up to the stand-in.
        UIClassRegistry::Add<OpenedScreen>("", "UIMoppingUpResult");
        UIClassRegistry::Add<OpenedScreen>("", "UIPowerUpAds");
        InstallScreens();
        // Each path needs both halves: a template to build from and the probe's class to run on
        // it.
        for (const char* p : {UILevelChild::BuyPhyPath, UILevelChild::PowerUpAdsPath, UILevelChild::MoppingUpResultPath}) {
            StandInTemplate(p);
            UIManager::Instance().RegistFunctionCallFun(p, "OpenedScreen");
        }
        // The power-up feature, 128, is left locked here; its own test opens it row by row.
        OpenFuncManager::Instance().UnlockFuncID(101);
        OpenFuncManager::Instance().UnlockFuncID(129);
        Items().SetItem(Tickets, 0);
        // The player's own advert limit, separate from the page's daily sweep allowance. With no
        // ticket, the advert button needs both to be above zero.
        AdFreeManager::Instance().LocalData()->leftNorAdTimes = 5;
    }
    // `opened` dies with the fixture, so the static pointer to it is cleared first. The base class
    // is torn down last, after the state this fixture added.
    void TearDown() override {
        OpenedScreen::lines = nullptr;
        ExComHitMessage::Clear();
        MainLevelManager::Instance().Uninstall();
        ScreenTestBase::TearDown();
    }
    static ItemLocalData& Items() { return ItemManager::Instance().Item(); }
    // Puts the player at `stage` and shows the page. The stage is written between `Uninstall` and
    // `Install`, so that the level manager starts up from the new value. The result is null if the
    // screen shown is not a `UILevelChild`.
    static UILevelChild* ShowAt(int stage) {
        MainLevelManager& levels = MainLevelManager::Instance();
        levels.Uninstall();
        levels.LocalData()->currentStage = stage;
        levels.Install();
        return dynamic_cast<UILevelChild*>(UIManager::Instance().Show(UILevelChild::Path));
    }
    template <class T>
    static bool On(const engine::Ref<T>& part) {
        // A missing part counts as off. The whole chain of parents is considered, so a widget
        // under a hidden node reads as off even when its own flag is on.
        return part && part->gameObject()->IsActiveInTree();
    }
    static std::string Toast() {
        // Takes the last active message, or an empty text when there is none, since `back()` on an
        // empty container is undefined.
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
    // The chapter goes in first because setting the index redraws at once; the other way round,
    // the redraw would pair the new index with the old chapter.
    static void Select(UILevelChild* page, int chapter, int index) {
        page->CurSelectedChapter = chapter;
        page->SetCurSelectedIndex(index);
    }

    std::vector<std::string> opened;
};

TEST_F(LevelChildTest, ShowSelectsTheCurrentStageAndTheArrowsPageWithinTheReachableChapters) {
    UILevelChild* page = ShowAt(100002);
    ASSERT_NE(page, nullptr);
    // The table has chapters 1 to 3 and the last holds only the end marker, which leaves 2.
    EXPECT_EQ(page->chaterMax, 2) << "the end marker's chapter is never shown";
    EXPECT_EQ(page->CurSelectedChapter, 1);
    EXPECT_EQ(page->CurSelectedIndex(), 1);
    EXPECT_EQ(page->text_ChapterNum->text(), "01");
    EXPECT_EQ(page->loop_List->totalCount, 3);
    EXPECT_EQ(page->loop_AwardList->totalCount, 0);
    EXPECT_TRUE(On(page->recTrans_RectStart));

    // The steps run in order on one page, so each row starts from where the one before it ended.
    // Going back to chapter 1 gives index 1, not 0, because that chapter holds the current stage,
    // 100002.
    const struct {
        void (UILevelChild::*tap)();
        int chapter, index;
    } steps[] = {
        {&UILevelChild::OnClickLeft, 1, 1},   // nothing left of chapter 1
        {&UILevelChild::OnClickRight, 2, 0},  // another chapter: its first stage
        {&UILevelChild::OnClickRight, 2, 0},  // chaterMax reached
        {&UILevelChild::OnClickLeft, 1, 1},   // back to the current stage
    };
    for (const auto& s : steps) {
        (page->*s.tap)();
        EXPECT_EQ(page->CurSelectedChapter, s.chapter);
        EXPECT_EQ(page->CurSelectedIndex(), s.index);
    }
    // Stage 100001, whose reward text "100|30;103|2" makes two rows.
    Select(page, 1, 0);
    EXPECT_EQ(page->loop_AwardList->totalCount, 2) << "one reward row per entry";
    EXPECT_FALSE(On(page->recTrans_RectStart)) << "only the current stage can be started";

    // Every playable stage cleared: the last one stays selected and sweepable.
    Items().SetItem(Tickets, 1);
    // With the end marker as current stage, the page falls back to 100102, chapter 2, index 1. The
    // ticket set just before makes the ticket button the sweep control to expect.
    page = ShowAt(100201);
    EXPECT_EQ(page->CurSelectedChapter, 2);
    EXPECT_EQ(page->CurSelectedIndex(), 1);
    EXPECT_FALSE(On(page->recTrans_RectStart));
    EXPECT_FALSE(On(page->text_LC_500236));
    EXPECT_TRUE(On(page->button_Sweeps));
}

TEST_F(LevelChildTest, StartChecksTheEndAndTheStaminaAtTheChargedPrice) {
    // The server's price wins over the table's, for the check, the text and the charge alike.
    ZarnetConfig::Instance().AddServerXLSXConfig(R"({"StageConfig": [{"ID": 100002, "Cost": 8}]})");
    // At the end marker the tap stops with a toast before any stamina screen is opened.
    UILevelChild* page = ShowAt(100201);
    page->OnClickStartButton();
    EXPECT_EQ(Toast(), "the end");
    EXPECT_TRUE(opened.empty());

    page = ShowAt(100002);
    EXPECT_EQ(page->text_StartLevelCost->text(), "8");
    // 7 lies between the table's price of 5 and the server's 8, so the tap is refused only if the
    // check uses the server's price.
    Items().SetItem(ItemManager::PHYSICAL, 7);
    // Both handlers share the same checks, so each opens the stamina screen once.
    for (auto tap : {&UILevelChild::OnClickStartButton, &UILevelChild::OnClickPowerUp}) (page->*tap)();
    EXPECT_EQ(opened, (std::vector<std::string>{UILevelChild::BuyPhyPath, UILevelChild::BuyPhyPath}));
    EXPECT_EQ(Items().Item(ItemManager::PHYSICAL), 7) << "nothing is taken here";
    EXPECT_TRUE(page->button_StartLevel->interactable());
    EXPECT_FALSE(SGameManager::Instance().isInite);

    // Exactly the price is enough.
    Items().SetItem(ItemManager::PHYSICAL, 8);
    opened.clear();
    page->OnClickPowerUp();
    EXPECT_EQ(opened, std::vector<std::string>{UILevelChild::PowerUpAdsPath});
    page->OnClickStartButton();
    EXPECT_FALSE(page->button_StartLevel->interactable());
    EXPECT_TRUE(page->IsShowing()) << "the page is fixed: closing everything leaves it";
    EXPECT_EQ(MainLevelManager::Instance().choosedLevelID, 100002);
    ASSERT_TRUE(SGameManager::Instance().battleLevelData);
    EXPECT_EQ(SGameManager::Instance().battleLevelData->levelId, 100002);
    EXPECT_EQ(SGameManager::Instance().CurBattleType, BattleTP::MainBattle);
    // A start that goes through leaves the stamina at 8 as well.
    EXPECT_EQ(Items().Item(ItemManager::PHYSICAL), 8);
}

TEST_F(LevelChildTest, PowerUpOfferShowsWhenItsFeatureIsOpenAndTheRemoteSwitchAllowsIt) {
    const struct {
        bool open;
        const char* remote;  // the remote value as JSON; null: absent
        bool shown;
    } rows[] = {
        {true, nullptr, false},  // hidden by the local default
        {true, "false", true},   {true, "0", true}, {true, "true", false}, {false, "false", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.remote ? r.remote : "absent") + (r.open ? " open" : " closed"));
        // Drops the unlock made by an earlier row; otherwise the closed row would still find the
        // feature open.
        OpenFuncManager::Instance().SwitchToCloudData();
        if (r.open) OpenFuncManager::Instance().UnlockFuncID(UILevelChild::PowerUpFuncID);
        nlohmann::json global = nlohmann::json::object();
        // The key is left out altogether for a null row, which differs from sending false. The
        // number 0 has to work like false.
        if (r.remote) global["IsHidePowerUpAdsFunc"] = nlohmann::json::parse(r.remote);
        ZarnetConfig::Instance().TakeConfigDocument({{"GlobalConfig", global}});
        UILevelChild* page = ShowAt(100002);
        EXPECT_EQ(On(page->button_PowerUpAds), r.shown);
    }
}

TEST_F(LevelChildTest, SelectedStageShowsItsBottomAreaUnlockTextAndClearedMark) {
    // The last stage shown in full. 100101 still gets its bottom area, while 100102 lies past it
    // and gets the other text.
    CommonData::Instance->MaxLevelItemDisplay = 100101;
    UILevelChild* page = ShowAt(100002);
    const struct {
        int chapter, index;
        bool start, bottom, beyond, cleared;
        const char* unlock;  // null: hidden
    } rows[] = {
        {1, 0, false, true, false, true, nullptr},  // cleared
        {1, 1, true, true, false, false, nullptr},  // current
        {1, 2, false, true, false, false, "after Second"},
        {2, 0, false, true, false, false, "after Third"},
        {2, 1, false, false, true, false, nullptr},  // beyond the shown stages
    };
    for (const auto& r : rows) {
        // Labels a failure with chapter and index as two digits: 21 is chapter 2, index 1.
        SCOPED_TRACE(r.chapter * 10 + r.index);
        Select(page, r.chapter, r.index);
        EXPECT_EQ(On(page->recTrans_RectStart), r.start);
        EXPECT_EQ(On(page->recTrans_btn), r.bottom);
        EXPECT_EQ(On(page->text_LC_500238), r.beyond);
        EXPECT_EQ(On(page->text_LC_500236), r.cleared);
        EXPECT_EQ(On(page->text_UnlockDes), r.unlock != nullptr);
        if (r.unlock) {
            EXPECT_EQ(page->text_UnlockDes->text(), r.unlock);
        }
    }

    // The boss of the stage: a silhouette with its hint until beaten.
    const engine::Color black{0, 0, 0, 1}, white{1, 1, 1, 1};
    // Stage 100002 is still the current one here, so its boss is unbeaten; moving the current
    // stage on to 100003 makes the same boss count as beaten.
    Select(page, 1, 1);
    EXPECT_TRUE(On(page->image_ChapterBOSSHint));
    EXPECT_EQ(page->image_ChapterBOSS->color(), black);
    page = ShowAt(100003);
    Select(page, 1, 1);
    EXPECT_FALSE(On(page->image_ChapterBOSSHint));
    EXPECT_EQ(page->image_ChapterBOSS->color(), white);
    Select(page, 1, 2);
    EXPECT_FALSE(On(page->image_ChapterBOSSHint)) << "no boss shown: the hint stays down";
    EXPECT_EQ(page->image_ChapterBOSS->color(), white);
}

TEST_F(LevelChildTest, SweepControlsFollowTheFeatureTicketsAndAdvertAllowance) {
    UILevelChild* page = ShowAt(100002);
    EXPECT_EQ(page->leftVideoSweepCount, 10) << "a new day fills the allowance";
    EXPECT_FALSE(FuncRecordManager::Instance().IsOneOpenFunc("VideoBuySweeps"));

    // These read the widgets afresh at each call. The four controls exclude one another, so the
    // steps below expect one on and the others off.
    auto ticket = [&] { return On(page->button_Sweeps); };
    auto advert = [&] { return On(page->exCom_VideoBtn01->recTrans); };
    auto diamond = [&] { return On(page->exCom_DiamondBtn->recTrans); };
    auto physical = [&] { return On(page->button_SweepByPhysical); };

    EXPECT_TRUE(advert()) << "no ticket, adverts left";
    EXPECT_FALSE(ticket() || diamond() || physical());
    auto* left = ExComParts::Child<engine::Text>(page->exCom_VideoBtn01->recTrans.get(), "LC_500239/Text_LeftVideoSweep");
    EXPECT_EQ(left->text(), "10/10");
    AdFreeManager::Instance().LocalData()->leftNorAdTimes = 0;
    // Redrawn by hand, because the new advert count was written straight into the data. The
    // arguments are ignored.
    page->RefreshSweep(0, 0);
    EXPECT_TRUE(diamond()) << "no advert left for the player today";
    EXPECT_FALSE(advert());
    EXPECT_EQ(ExComParts::Child<engine::Text>(page->exCom_DiamondBtn->recTrans.get(), "LC_500239/Text_LeftVideoSweep")->text(),
              "10/10");
    AdFreeManager::Instance().LocalData()->leftNorAdTimes = 5;

    Items().SetItem(Tickets, 0);
    // No redraw is called here, so the button can appear only through the page's ticket listener.
    ItemManager::Instance().AddItem(Tickets, 1);
    EXPECT_TRUE(ticket()) << "a ticket arriving redraws the controls";
    EXPECT_TRUE(On(page->recTrans_UnlockSweeps));
    EXPECT_FALSE(advert() || diamond() || physical());
    page->OnClickSweepsButton();
    EXPECT_EQ(opened.back(), std::string(UILevelChild::MoppingUpResultPath) + " [false 0]");

    // The handler checks the ticket count itself, so calling it without a ticket opens nothing.
    ItemManager::Instance().DelItem(Tickets, 1);
    opened.clear();
    page->OnClickSweepsButton();
    EXPECT_TRUE(opened.empty()) << "too few tickets";

    // An advert sweep and a diamond sweep each use one of today's allowance.
    opened.clear();
    // A failed advert or purchase neither opens the sweep nor uses up the allowance.
    page->VideoEnd(false, {});
    page->OnPurchasedByDiamondCallBack(false, {});
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(page->leftVideoSweepCount, 10);
    // Each success takes one, 10 to 8, and passes its own payment number: 2 for the advert, 3 for
    // diamonds.
    page->VideoEnd(true, {});
    page->OnPurchasedByDiamondCallBack(true, {});
    const std::string sweep = UILevelChild::MoppingUpResultPath;
    EXPECT_EQ(opened, (std::vector<std::string>{sweep + " [false 2]", sweep + " [false 3]"}));
    EXPECT_EQ(page->leftVideoSweepCount, 8);

    // The stored count and the page's copy are both emptied, so that they agree when the controls
    // are redrawn.
    FuncRecordManager::Instance().SetFuncNum("VideoBuySweeps", 0);
    page->leftVideoSweepCount = 0;
    page->RefreshSweep(0, 0);
    EXPECT_TRUE(physical()) << "no allowance left";
    EXPECT_EQ(page->text_PhysicalCost->text(), "1");
    EXPECT_FALSE(advert() || diamond() || ticket());
    Items().SetItem(ItemManager::PHYSICAL, 0);
    opened.clear();
    page->OnClickSweepByPhysicalButton();
    EXPECT_TRUE(opened.empty());
    Items().SetItem(ItemManager::PHYSICAL, 1);
    // With the stamina equal to the cost of 1 the sweep opens. Its first argument is true here,
    // unlike the ticket, advert and diamond sweeps.
    page->OnClickSweepByPhysicalButton();
    EXPECT_EQ(opened, std::vector<std::string>{sweep + " [true 1]"});

    // Sweeping closed: the locked face, and a toast on tap.
    OpenFuncManager::Instance().SwitchToCloudData();
    page->RefreshSweep(0, 0);
    // While the feature is locked the ticket button shows even with no ticket, so that a tap can
    // explain why.
    EXPECT_TRUE(ticket());
    EXPECT_TRUE(On(page->recTrans_LockSweeps));
    EXPECT_FALSE(On(page->recTrans_UnlockSweeps));
    page->OnClickSweepsButton();
    EXPECT_EQ(Toast(), "sweeps locked");

    // A cleared stage other than the last playable one: no sweep at all.
    Select(page, 1, 0);
    EXPECT_FALSE(ticket() || advert() || diamond() || physical());

    // Closed, the page no longer listens to the tickets.
    UIManager::Instance().Close(UILevelChild::Path, false, false, true);
    EXPECT_FALSE(page->IsShowing());
    // Sets up a state in which a listening page would show the button: the current stage selected,
    // the feature open and a ticket about to arrive. The button is then hidden by hand, so it
    // stays hidden only if the listener is gone.
    Select(page, 1, 1);
    OpenFuncManager::Instance().UnlockFuncID(101);
    ExComParts::Show(page->button_Sweeps, false);
    ItemManager::Instance().AddItem(Tickets, 1);
    // Reads the button's own flag, as `On` also depends on the parents and could be false merely
    // because the page is closed.
    EXPECT_FALSE(page->button_Sweeps->gameObject()->IsActiveSelf());
}

// A sweep paid by advert or diamonds that a quit left unclaimed is offered again, paid,
// when the page next shows; a claimed one is not.
TEST_F(LevelChildTest, AnUnclaimedPaidSweepIsOfferedAgainWhenThePageShows) {
    // The pending payment is kept as its enum number and has to be there before the show that
    // looks for it.
    FuncRecordManager::Instance().SetFuncNum(UIMoppingUpResult::PendingPaidKey, static_cast<int>(SweepsPayTP::Diamond));
    ShowAt(100003);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), std::string(UILevelChild::MoppingUpResultPath) + " [false 3]");
    // Read after the first offer, so the comparison at the end covers only the second show.
    const int advertsLeft = FuncRecordManager::Instance().GetFuncNum("VideoBuySweeps");

    UIManager::Instance().Close(UILevelChild::Path, false, false, true);
    opened.clear();
    // Zero stands for nothing pending, as after a claim.
    FuncRecordManager::Instance().SetFuncNum(UIMoppingUpResult::PendingPaidKey, 0);
    ShowAt(100003);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(FuncRecordManager::Instance().GetFuncNum("VideoBuySweeps"), advertsLeft) << "nothing paid twice";
}

}  // namespace
