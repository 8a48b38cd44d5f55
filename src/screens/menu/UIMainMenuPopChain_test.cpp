#include <gtest/gtest.h>

#include <deque>
#include <functional>

#include "config/CombinationActivityConfig.h"
#include "config/IapConfig.h"
#include "data/CommonData.h"
#include "data/GuideManager.h"
#include "data/ResPath.h"
#include "data/offers/GrowPackManager.h"
#include "data/offers/PiggyBankManager.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/menu/MenuButtonsTest.h"
#include "screens/menu/UIMainMenu.h"

namespace {

constexpr const char* EntryPop = "Prefabs/UI/Activity/CombinationActivityPop";

class UIMainMenuChainTest : public MenuButtonsTest {
protected:
    std::vector<std::string> ProbePaths() const override {
        auto paths = MenuButtonsTest::ProbePaths();
        for (const char* p : {EntryPop, ResPath::UI::UIPIGGYBANK, ResPath::UI::UICLICKMASK, ResPath::UI::UIGROWPACK,
                              ResPath::UI::UIRESOURCEGROWPACK})
            paths.push_back(p);
        return paths;
    }
    void SetUp() override {
        MenuButtonsTest::SetUp();
        // Past the first-visit tutorial, which would end the chain at its third check.
        GuideManager::Instance().SwitchToCloudData();
        GuideManager::Instance().Install();
        GuideManager::Instance().LocalData()->SaveTutorialID = {1001, 1002, 1213, 1299};
        CommonData::Instance = std::make_shared<CommonData>();
    }
    static bool ShowingNow(const std::string& path) {
        const auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }
    static const NuvoFramework::UI::Base::ShowArgs* LastArgs(const std::string& path) {
        for (auto it = ArgsProbeScreen::shown.rbegin(); it != ArgsProbeScreen::shown.rend(); ++it)
            if (it->first == path) return &it->second;
        return nullptr;
    }
    /// A pack bought with a product of its own id.
    std::shared_ptr<GrowPack> Pack(const std::string& productId) {
        IapConfig& row = rows.emplace_back();
        row.ProductID = productId;
        row.ProductType = IapProduct::GrowPack;
        return std::make_shared<GrowPack>(GrowPack{TimeTools::GetTimeStamp() + 3600, std::make_shared<IapProduct>(row)});
    }
    void Reshow() {
        UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
        ArgsProbeScreen::shown.clear();
        ShowHome();
    }
    std::deque<IapConfig> rows;
    UIMainMenu* ShowHome() {
        auto* menu = dynamic_cast<UIMainMenu*>(UIManager::Instance().Show(UIMainMenu::Path));
        engine::Loop::Step(0.05);
        return menu;
    }
    static int TimesShown(const std::string& path) {
        int n = 0;
        for (const auto& [p, args] : ArgsProbeScreen::shown) n += p == path;
        return n;
    }
    static std::function<void()> EndActionOfLast(const std::string& path) {
        for (auto it = ArgsProbeScreen::shown.rbegin(); it != ArgsProbeScreen::shown.rend(); ++it)
            if (it->first == path && it->second.size() > 1)
                if (const auto* end = std::any_cast<std::function<void()>>(&it->second[1])) return *end;
        return nullptr;
    }
};

TEST_F(UIMainMenuChainTest, TheLastActiveActivityPopsUpOnceAndItsEndActionGoesOnToTheLastCheck) {
    MainLevelManager::Instance().LocalData()->currentStage = 100106;
    SetActivities({Activity(1, 7200), Activity(2, 3600)});

    UIMainMenu* menu = ShowHome();
    ASSERT_TRUE(menu);
    ASSERT_EQ(TimesShown(EntryPop), 1);
    const auto& args = ArgsProbeScreen::shown.back().second;
    ASSERT_FALSE(args.empty());
    const auto* shownActivity = std::any_cast<std::shared_ptr<ZarnetCombinationActivity>>(&args[0]);
    ASSERT_TRUE(shownActivity);
    const auto& list = ZarnetActivityManager::Instance().CombinationActivityList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(*shownActivity, list.back()) << "the later of the two in list order";
    EXPECT_TRUE(menu->isFirstCheck) << "the chain waits on the pop-up";

    const auto end = EndActionOfLast(EntryPop);
    ASSERT_TRUE(end);
    end();
    EXPECT_FALSE(menu->isFirstCheck) << "the chain reached its last check";

    UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
    ShowHome();
    EXPECT_EQ(TimesShown(EntryPop), 1) << "not again while this home page lives";
}

TEST_F(UIMainMenuChainTest, AnActivityWithoutARowIsPassedOverAndTheBonusTasksOpenFromTheSecondChainOnlyOnce) {
    constexpr const char* BonusPath = "Prefabs/UI/BonusTask/Canvas_BonusTask";
    Open(UIMainMenu::bonusTaskFuncID);
    MainLevelManager::Instance().LocalData()->currentStage = 100106;
    auto orphan = Activity(1, 7200);
    orphan->ConfigId = 999;
    SetActivities({orphan});
    auto bonusShowing = [&] {
        const auto* bonus = UIManager::Instance().GetUIByName(BonusPath);
        return bonus && bonus->IsShowing();
    };

    UIMainMenu* menu = ShowHome();
    ASSERT_TRUE(menu);
    EXPECT_EQ(TimesShown(EntryPop), 0);
    EXPECT_FALSE(menu->isFirstCheck) << "the chain went on past the activity to its end";
    EXPECT_FALSE(bonusShowing()) << "never on the first chain";

    UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
    ShowHome();
    EXPECT_TRUE(bonusShowing());
    UIManager::Instance().Close(BonusPath, false, false, true);
    UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
    ShowHome();
    EXPECT_FALSE(bonusShowing()) << "once per home page";
}

TEST_F(UIMainMenuChainTest, AnEntryPopUpPathThatNoScreenOwnsIsRefusedWithALineAndTheChainGoesOn) {
    MainLevelManager::Instance().LocalData()->currentStage = 100106;
    SetActivities({Activity(1, 7200)});
    const char* dev = "Prefabs/UI/Debug/Canvas_DebugPanel";
    UIManager::Instance().RegistDeveloperScreen(dev);
    auto* row = CombinationActivityConfig::GetConfigByID(1);
    ASSERT_TRUE(row);
    struct Case {
        std::string path;
        std::string line;
    } cases[] = {
        {"../../LocalData/AccountLocalData.bin", "UIMainMenu: cannot open ../../LocalData/AccountLocalData.bin"},
        {dev, std::string("UIMainMenu: ") + dev + " is not a screen a row may open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        row->EntryPop = c.path;
        UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
        if (auto* shown = dynamic_cast<UIMainMenu*>(UIManager::Instance().GetUIByName(UIMainMenu::Path)))
            shown->isCheckCombinationActivity = false;  // as a new home page object would be
        UIMainMenu* menu = ShowHome();
        ASSERT_TRUE(menu);
        EXPECT_TRUE(Logged(c.line));
        EXPECT_FALSE(menu->isFirstCheck) << "the chain ran on to its end";
        EXPECT_FALSE(ShowingNow(c.path));
    }
}

TEST_F(UIMainMenuChainTest, AVictoryArmsThePiggyBankStepWhichFliesDiamondsAfterOrBeforeTheBank) {
    PiggyBankManager& bank = PiggyBankManager::Instance();
    CommonData::Instance->CoinExplodeNum = 50;
    auto flying = [this](UIMainMenu* menu) {
        int n = 0;
        engine::Transform* root = menu->RootAniTrans();
        for (int i = 0; i < root->childCount(); ++i)
            n += root->GetChild(i)->gameObject()->name().rfind("_Image_Diamonds", 0) == 0;
        return n;
    };
    auto flyAll = [&](UIMainMenu* menu) {
        int most = 0;
        // The speed-based flight covers screen distances at 3 units a second: minutes.
        for (int i = 0; i < 3000 && ShowingNow(ResPath::UI::UICLICKMASK); ++i) {
            engine::Loop::Step(0.25);
            most = std::max(most, flying(menu));
        }
        return most;
    };

    // No phase: the flag waits for one.
    bank.IsPop = true;
    UIMainMenu* menu = ShowHome();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(bank.IsPop);
    EXPECT_EQ(TimesShown(ResPath::UI::UIPIGGYBANK), 0);

    // Not full before the win: the bank animates first, then the diamonds fly to it.
    bank.curPhase = PiggyBankManager::Phase{};
    Reshow();
    EXPECT_FALSE(bank.IsPop) << "cleared at once";
    const auto* args = LastArgs(ResPath::UI::UIPIGGYBANK);
    ASSERT_TRUE(args && args->size() == 2);
    EXPECT_EQ(*NuvoFramework::UI::Base::ShowArg<bool>(*args, 0), true);
    EXPECT_FALSE(ShowingNow(ResPath::UI::UICLICKMASK));
    (*std::any_cast<std::function<void()>>(&(*args)[1]))();
    EXPECT_TRUE(ShowingNow(ResPath::UI::UICLICKMASK));
    EXPECT_EQ(flyAll(menu), 20) << "the count is held to 20";
    EXPECT_FALSE(ShowingNow(ResPath::UI::UICLICKMASK));
    EXPECT_FALSE(menu->isFirstCheck) << "the chain went on once they landed";

    // Full before the win, with no pop-up left in the phase: nothing shows.
    bank.IsPop = bank.IsPopFull = true;
    Reshow();
    EXPECT_FALSE(bank.IsPop);
    EXPECT_EQ(TimesShown(ResPath::UI::UIPIGGYBANK), 0);
    EXPECT_FALSE(ShowingNow(ResPath::UI::UICLICKMASK));

    // With one left: the diamonds fly first, the count goes up, then the bank opens.
    bank.curPhase->PopupNum = 1;
    bank.IsPop = true;
    Reshow();
    EXPECT_TRUE(ShowingNow(ResPath::UI::UICLICKMASK));
    EXPECT_EQ(TimesShown(ResPath::UI::UIPIGGYBANK), 0);
    EXPECT_GT(flyAll(menu), 0);
    EXPECT_EQ(bank.curPhase->PopupCount, 1);
    args = LastArgs(ResPath::UI::UIPIGGYBANK);
    ASSERT_TRUE(args && args->size() == 2);
    EXPECT_EQ(*NuvoFramework::UI::Base::ShowArg<bool>(*args, 0), false);
}

TEST_F(UIMainMenuChainTest, TheFirstChainMarksEveryPackAndLaterOnesShowOneNewPackAtATime) {
    GrowPackManager& packs = GrowPackManager::Instance();
    packs.activePackList = {Pack("grow.a"), Pack("grow.b")};
    packs.activeChapterPackList = {Pack("chapter.a")};
    packs.activeResoucePackList = {Pack("resource.a")};
    UIMainMenu* menu = ShowHome();
    ASSERT_TRUE(menu);
    EXPECT_EQ(TimesShown(ResPath::UI::UIGROWPACK), 1);
    const auto* grow = LastArgs(ResPath::UI::UIGROWPACK);
    ASSERT_TRUE(grow && grow->size() == 2);
    EXPECT_EQ(*NuvoFramework::UI::Base::ShowArg<int>(*grow, 0), 0);
    for (const char* id : {"grow.a", "grow.b", "chapter.a", "resource.a"})
        EXPECT_TRUE(menu->hasCheckedPacksDic.contains(id)) << id;
    UIManager::Instance().Close(ResPath::UI::UIGROWPACK, false, false, true);

    Reshow();
    EXPECT_TRUE(ArgsProbeScreen::shown.empty()) << "every pack was seen";

    // A new chapter and a new resource pack: the chapter one shows, the resource list waits.
    packs.activeChapterPackList.push_back(Pack("chapter.b"));
    packs.activeResoucePackList.push_back(Pack("resource.b"));
    Reshow();
    const auto* chapter = LastArgs(ResPath::UI::UICHAPTERGROWPACK);
    ASSERT_TRUE(chapter && chapter->size() == 3);
    EXPECT_EQ(*NuvoFramework::UI::Base::ShowArg<engine::Transform*>(*chapter, 0),
              menu->dock.GroupToRootTrans[UIMainMenu::ButtonGroupType::TimeLimitPack].get());
    EXPECT_EQ(*NuvoFramework::UI::Base::ShowArg<int>(*chapter, 1), 1);
    EXPECT_FALSE(menu->hasCheckedPacksDic.contains("resource.b"));
    UIManager::Instance().Close(ResPath::UI::UICHAPTERGROWPACK, false, false, true);

    Reshow();
    const auto* resource = LastArgs(ResPath::UI::UIRESOURCEGROWPACK);
    ASSERT_TRUE(resource && resource->size() == 2);
    EXPECT_EQ(*NuvoFramework::UI::Base::ShowArg<int>(*resource, 0), 1);
}

TEST_F(UIMainMenuChainTest, ShowingAgainAndClosingLeaveOneListenerPerEvent) {
    auto& chests = StageTreasureChestTaskManager::Instance().OnTaskDataChanged;
    const std::size_t before = chests.Count();
    ShowHome();
    ShowHome();
    EXPECT_EQ(chests.Count(), before + 1);
    UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
    EXPECT_EQ(chests.Count(), before);
    ShowHome();
    EXPECT_EQ(chests.Count(), before + 1);
}

TEST_F(UIMainMenuChainTest, ABuildingScreenLiftsTheCommunityCanvasAndLocksItsInfoButtonUntilItCloses) {
    UIMainMenu* menu = ShowHome();
    ASSERT_TRUE(menu && menu->communityCanvas && menu->button_CommunityInfo);
    EXPECT_FALSE(menu->IsCommunityBtnSortingTop());
    for (const bool open : {true, false}) {
        MsgArgs args(MsgArgs::Array{open});
        MsgManager::Instance().Broadcast(BattleMsg::OpenOrCloseBuildUI, &args);
        EXPECT_EQ(menu->IsCommunityBtnSortingTop(), open);
        EXPECT_EQ(menu->button_CommunityInfo->interactable(), !open);
    }
}

}  // namespace
