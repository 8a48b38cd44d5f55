/*
 * Presses the home page's buttons and checks what each one opens, with which arguments, and what
 * it reports. The screens behind the buttons are probe paths whose showings are logged in
 * `ArgsProbeScreen::shown`; counted clicks land in `clicks` and statistic events in `dots`. Tests
 * clear these logs right before the press they examine. The second fixture builds on the first and
 * adds two finished-by-one-kill chests, to follow a reward from the tap through the record on disk
 * to the closing of its pop-up.
 */
#include <gtest/gtest.h>

#include <functional>

#include "config/CommunityAreaConfig.h"
#include "config/IapConfig.h"
#include "config/StageTreasureChestTaskConfig.h"
#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/items/ItemManager.h"
#include "data/persistence/LocalDataHandle.h"
#include "data/ResPath.h"
#include "data/community/CommunityManager.h"
#include "data/offers/AdFreeManager.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "platform/ZarnetConfig.h"
#include "screens/menu/MenuButtonsTest.h"
#include "screens/menu/UIMainMenu.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/popups/UICongratObtaining.h"

namespace {

using Args = NuvoFramework::UI::Base::ShowArgs;

class UIMainMenuClicksTest : public MenuButtonsTest {
protected:
    std::vector<std::string> ProbePaths() const override {
        auto paths = MenuButtonsTest::ProbePaths();
        for (const char* p : {ResPath::UI::UISET, ResPath::UI::UIQIHUO, ResPath::UI::UISUANMING, ResPath::UI::UIADSWOOD,
                              ResPath::UI::UIBUYADS, ResPath::UI::UIADSCHARACTER, ResPath::UI::UINEWSHOP,
                              ResPath::UI::UILOGONPACK, ResPath::UI::UIGROWPACK, ResPath::UI::UIPIGGYBANK,
                              ResPath::UI::UIMONTHLYCARDPOPUP, ResPath::UI::UICOMMINFO, ResPath::UI::UISTAGETREASURECHEST})
            paths.push_back(p);
        return paths;
    }
    // The base set-up comes first; the data the page reads is put in place after it and before a
    // test calls `ShowMenu`.
    void SetUp() override {
        MenuButtonsTest::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        AccountManager::Instance().SwitchToCloudData();
        AdFreeManager::Instance().SwitchToCloudData();
        ItemManager::Instance().SwitchToCloudData();
        CommunityManager::Instance().SwitchToCloudData();
        StageTreasureChestTaskManager::Instance().SwitchToCloudData();
        // Stores key and value joined by a space and drops the third argument, so a test can pick
        // out one event by the prefix "key ".
        SdkStatisticManager::Instance().DOTEventHandler.Add(
            [this](const std::string& key, const std::string& value, const std::string&) { dots.push_back(key + " " + value); });
    }
    // Takes the chest manager down before the base class does its own clean-up, the reverse of the
    // order in which they were set up.
    void TearDown() override {
        StageTreasureChestTaskManager::Instance().Uninstall();
        MenuButtonsTest::TearDown();
    }
    UIMainMenu* ShowMenu() {
        auto* menu = dynamic_cast<UIMainMenu*>(UIManager::Instance().Show(UIMainMenu::Path));
        engine::Loop::Step(0.05);
        return menu;
    }
    // Activates the button first, so a press tests the click handler whatever the page decided
    // about the button's visibility. A failed assertion here leaves only this helper; the calling
    // test goes on.
    static void Press(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->gameObject()->SetActive(true);
        button->Press();
    }
    /// The arguments of the last showing of `path`, or null.
    static const Args* LastShown(const std::string& path) {
        // Searches from the newest entry backwards. The result points into `shown`, so it must not
        // be used after that list is cleared.
        for (auto it = ArgsProbeScreen::shown.rbegin(); it != ArgsProbeScreen::shown.rend(); ++it)
            if (it->first == path) return &it->second;
        return nullptr;
    }
    std::vector<std::string> dots;
};

TEST_F(UIMainMenuClicksTest, EachFixedButtonOpensItsScreenAndCountsTheEntriesThatAreCounted) {
    UIMainMenu* menu = ShowMenu();
    ASSERT_TRUE(menu);
    struct Case {
        engine::Ref<engine::Button> button;
        const char* path;
        const char* click;  // the counted entry's alias, or none
    } cases[] = {
        {menu->button_Set, ResPath::UI::UISET, nullptr},
        {menu->button_Qihuo.button, ResPath::UI::UIQIHUO, nullptr},
        {menu->button_Suanming.button, ResPath::UI::UISUANMING, nullptr},
        {menu->button_AdsWood.button, ResPath::UI::UIADSWOOD, nullptr},
        {menu->button_AdsGoods.button, ResPath::UI::UIBUYADS, nullptr},
        {menu->button_AdsCharacter.button, ResPath::UI::UIADSCHARACTER, nullptr},
        {menu->button_Shop.button, ResPath::UI::UINEWSHOP, "ShopEntry|Prefabs/UI/MainMenu/Canvas_MainMenu|Button_Shop|"},
        {menu->button_LogonPack.button, ResPath::UI::UILOGONPACK,
         "LogonPackEntry|Prefabs/UI/MainMenu/Canvas_MainMenu|Button_LogonPack|"},
        {menu->button_GrowPack.button, ResPath::UI::UIGROWPACK,
         "CharacterGrowPackEntry|Prefabs/UI/MainMenu/Canvas_MainMenu|Button_GrowPack|"},
        {menu->button_PiggyBank.button, ResPath::UI::UIPIGGYBANK,
         "PiggyBankEntry|Prefabs/UI/MainMenu/Canvas_MainMenu|Button_PiggyBank|"},
    };
    // Each round starts with empty logs, so the size check proves that one press opens one screen
    // and nothing besides.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        clicks.clear();
        ArgsProbeScreen::shown.clear();
        Press(c.button);
        ASSERT_EQ(ArgsProbeScreen::shown.size(), 1u);
        EXPECT_EQ(ArgsProbeScreen::shown[0].first, c.path);
        EXPECT_TRUE(ArgsProbeScreen::shown[0].second.empty());
        // A counted click reads as alias, page path and button name, each followed by a bar.
        // Buttons without an alias must leave the list empty, so an unexpected count fails as
        // well.
        EXPECT_EQ(clicks, c.click ? std::vector<std::string>{c.click} : std::vector<std::string>{});
        // Closed again so that the next button is pressed with the home page in front and not with
        // this screen still open.
        UIManager::Instance().Close(c.path, false, false, true);
    }

    // The ad-free card offer: no end action, and the cards to show in their order.
    Press(menu->button_AdFree.button);
    const Args* card = LastShown(ResPath::UI::UIMONTHLYCARDPOPUP);
    ASSERT_TRUE(card);
    ASSERT_EQ(card->size(), 2u);
    // The pointer form of `any_cast` gives null unless the stored type is exactly this one. The
    // two checks together require a typed but empty function: a missing argument fails the first,
    // a callable one the second.
    const auto* end = std::any_cast<std::function<void()>>(&(*card)[0]);
    ASSERT_TRUE(end);
    EXPECT_FALSE(*end);
    const auto* ids = NuvoFramework::UI::Base::ShowArg<std::vector<int>>(*card, 1);
    ASSERT_TRUE(ids);
    EXPECT_EQ(*ids, (std::vector<int>{90, 100, 10}));
}

TEST_F(UIMainMenuClicksTest, TheCommunityInfoOpensWhileAnAreaIsLockedAndOnlyToastsOnceAllAreOpen) {
    UIMainMenu* menu = ShowMenu();
    ASSERT_TRUE(menu);
    const std::size_t areas = CommunityAreaConfig::ConfigList().size();
    // With no areas configured, an empty unlock list would already count as all open, and the
    // first half of the test would mean nothing.
    ASSERT_GT(areas, 0u);
    // A reference to the live list: the edits below reach the manager's data directly, without a
    // reload or a message.
    auto& unlocked = CommunityManager::Instance().LocalData()->UnlockArea;
    unlocked.clear();
    Press(menu->button_CommunityInfo);
    EXPECT_TRUE(LastShown(ResPath::UI::UICOMMINFO));
    UIManager::Instance().Close(ResPath::UI::UICOMMINFO, false, false, true);

    ArgsProbeScreen::shown.clear();
    for (const auto* row : CommunityAreaConfig::ConfigList()) unlocked.push_back(row->ID);
    // Compared as a difference, since toasts from earlier steps may still be active.
    const std::size_t toastsBefore = ExComHitMessage::poolActive.size();
    Press(menu->button_CommunityInfo);
    EXPECT_TRUE(ArgsProbeScreen::shown.empty()) << "opens nothing";
    EXPECT_EQ(ExComHitMessage::poolActive.size(), toastsBefore + 1);
}

TEST_F(UIMainMenuClicksTest, APurchaseRefreshesOnlyTheButtonsOfItsKind) {
    // Both offers become due behind the page's back; only a purchase of their kind shows it.
    AccountManager::Instance().LocalData()->logonPackUnlockTime = TimeTools::GetTimeStamp();
    CommonData::Instance->IsHideAdFreeFunc = false;
    struct Case {
        int productType;
        bool logon, adFree;
    } cases[] = {
        {IapProduct::LogonPack, true, false},   {IapProduct::AdFree, false, true},
        {IapProduct::LifeTimeCard, false, true}, {IapProduct::Pass, false, false},
        {IapProduct::Diamond, false, false},     {IapProduct::MonthlyCard, false, false},
    };
    // Every round hides both offers, makes them due without telling the page, and then announces
    // one purchase. A logon pack purchase must reveal only the logon button, an ad-free one only
    // the ad-free button, and a pass neither, although both are due.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.productType);
        auto& funcs = OpenFuncManager::Instance().LocalData()->UnlockFuncList;
        funcs.clear();
        UIMainMenu* menu = ShowMenu();
        ASSERT_TRUE(menu);
        // With the unlock list empty this refresh hides both buttons, which removes what the
        // previous round left visible.
        menu->OnRefreshButtonState();
        ASSERT_FALSE(menu->button_LogonPack.Showing());
        ASSERT_FALSE(menu->button_AdFree.Showing());
        // Written straight into the list, so no unlock message goes out and the purchase is the
        // only thing that can make the page look again.
        funcs = {UIMainMenu::logonPackFuncID, UIMainMenu::adFreeFuncID};

        IapConfig row;
        row.ProductID = "probe";
        row.ProductType = c.productType;
        // The message carries a shared `IapProduct` built from the row, not the row itself; a
        // handler has to cast to that same type to read it.
        MsgArgs bought(MsgArgs::Array{std::make_shared<IapProduct>(row)});
        MsgManager::Instance().Broadcast(BattleMsg::IAPPurchased, &bought);
        EXPECT_EQ(menu->button_LogonPack.Showing(), c.logon);
        EXPECT_EQ(menu->button_AdFree.Showing(), c.adFree);
        UIManager::Instance().Close(UIMainMenu::Path, false, false, true);
    }
}

class UIMainMenuChestTest : public UIMainMenuClicksTest {
protected:
    void SetUp() override {
        UIMainMenuClicksTest::SetUp();
        // Two chests of one kill each, paying diamonds.
        StageTreasureChestTaskConfig::SetString("h\nh\nh\n7,1,101,30,1\n8,2,101,50,1\n");
        // The chest rows and the feature's unlock are both in place before `Install`, so the
        // manager finds them when it starts.
        OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(StageTreasureChestTaskManager::FUNC_ID);
        StageTreasureChestTaskManager::Instance().Install();
        // Sends pop-ups requested through this hook to the UI manager, where the claim test looks
        // them up by path. The hook is shared state, so `TearDown` resets it.
        FuncGuideServices::ShowUI() = [](const std::string& path, const FuncGuideServices::ShowArgs& args) {
            UIManager::Instance().Show(path, args);
        };
    }
    void TearDown() override {
        FuncGuideServices::Reset();
        UIMainMenuClicksTest::TearDown();
    }
    // Loads the record anew on each call, so it shows what was saved and not what the manager
    // holds in memory.
    static std::shared_ptr<StageTreasureChestTaskLocalData> OnDisk() {
        return LocalDataHandle::LoadRecordFile<StageTreasureChestTaskLocalData>(
            LocalDataHandle::RecordFullPath("StageTreasureChestTaskLocalData"));
    }
};

TEST_F(UIMainMenuChestTest, AClaimCreditsAndMarksTheChestBeforeItsPopUpAndCountsTheClaimWhenItCloses) {
    StageTreasureChestTaskManager& chests = StageTreasureChestTaskManager::Instance();
    // Each chest needs one kill, so two steps of one complete both, and tasks 7 and 8 wait in the
    // order they were finished.
    chests.UpdateProgress(1);
    chests.UpdateProgress(1);
    ASSERT_EQ(chests.Data().completeTasks, (std::vector<int>{7, 8}));
    UIMainMenu* menu = ShowMenu();
    ASSERT_TRUE(menu && menu->button_ChestRewardBG);
    const std::int64_t before = ItemManager::Instance().Diamonds();

    // Starts as true, so the check below also fails if the watcher never runs during the claim.
    bool tappable = true;
    const engine::HandlerKey watch = chests.OnTaskDataChanged.Add(
        [&] { tappable = menu->button_ChestRewardBG->interactable(); });
    Press(menu->button_ChestRewardBG);
    // The watcher holds references to locals of this test and has done its work, so it is removed
    // before the later claims.
    chests.OnTaskDataChanged.Remove(watch);
    EXPECT_FALSE(tappable) << "closed to a second tap while the claim runs";
    EXPECT_EQ(ItemManager::Instance().Diamonds(), before + 30) << "the oldest chest, credited at the tap";
    ASSERT_TRUE(OnDisk());
    // Task 7 has left the list of waiting chests and 8 remains. Being on disk already, the claim
    // could not be paid again after a restart with the pop-up still open.
    EXPECT_EQ(OnDisk()->completeTasks, (std::vector<int>{8})) << "its mark is on disk before the pop-up closes";

    auto* popup = dynamic_cast<UICongratObtaining*>(UIManager::Instance().GetUIByName(ResPath::UI::UICONGRATOBTAINING));
    ASSERT_TRUE(popup && popup->IsShowing());
    EXPECT_EQ(ItemManager::Instance().Diamonds(), before + 30) << "the pop-up only shows what was paid";
    // Cleared with the pop-up still open, so the claim event counted below can only come from
    // closing it.
    dots.clear();
    popup->OnClickExit();
    EXPECT_EQ(ItemManager::Instance().Diamonds(), before + 30);
    std::vector<std::string> claims;
    for (const std::string& d : dots)
        if (d.rfind("KillCounterTaskClaim ", 0) == 0) claims.push_back(d);
    ASSERT_EQ(claims.size(), 1u) << testing::PrintToString(dots);
    EXPECT_NE(claims[0].find("7"), std::string::npos) << "names the chest's task: " << claims[0];

    // The second tap pays the next chest once; with none left the chest screen opens.
    Press(menu->button_ChestRewardBG);
    // 30 from the first chest and 50 from the second make 80; a chest paid twice would overshoot.
    EXPECT_EQ(ItemManager::Instance().Diamonds(), before + 80);
    ArgsProbeScreen::shown.clear();
    // No finished chest is left, so this third press must pay nothing and open the chest screen
    // instead.
    Press(menu->button_ChestRewardBG);
    EXPECT_EQ(ItemManager::Instance().Diamonds(), before + 80);
    EXPECT_TRUE(LastShown(ResPath::UI::UISTAGETREASURECHEST));
}

}  // namespace
