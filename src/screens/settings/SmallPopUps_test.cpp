/*
 * Opens the small pop-ups from their templates, taps their buttons and checks what shows
 * afterwards. Each test goes through Open, which shows a screen and lets 0.3 of play time pass,
 * and plays the same again after a tap before it asks whether the screen is gone. Screens are made
 * through the class registry, so a test can put its own class in place of the real one before the
 * first show.
 */
#include <gtest/gtest.h>

#include "config/StageTreasureChestTaskConfig.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/settings/SettingsScreensTest.h"
#include "screens/settings/ShellScreens.h"
#include "screens/settings/UIScore.h"
#include "screens/settings/UIStageTreasureChest.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/popups/UIHud.h"

namespace {

/// The rating screen with its hook counted.
class CountedScore : public UIScore {
public:
    // Static because the registry creates the screen, not the test. It outlives a single test, so
    // the test sets it to 0 before counting.
    static inline int yes = 0;
    void OnClickYes() override {
        ++yes;
        // Still runs the real hook, so the account call is exercised along with the count.
        UIScore::OnClickYes();
    }
};

class SmallPopUpsTest : public SettingsScreensTest {
protected:
    template <class T>
    T* Open(const char* path) {
        auto* screen = Show<T>(path);
        Play(0.3);
        return screen;
    }
    // Looks at the whole parent chain, so a picture under a hidden parent counts as inactive, as
    // does a null component.
    static bool Active(const engine::Component* c) { return c && c->gameObject()->IsActiveInTree(); }
};

TEST_F(SmallPopUpsTest, AStarFillsItselfAndThoseBeforeAndOnlyTheFifthCallsTheHook) {
    // Has to come after SetUp, which registers the real UIScore under this name, and before the
    // first Open creates the screen.
    UIClassRegistry::Add<CountedScore>("", "UIScore");
    CountedScore::yes = 0;
    for (int star = 0; star < UIScore::StarCount; ++star) {
        SCOPED_TRACE(star);
        auto* score = Open<UIScore>(UIScore::Path);
        ASSERT_TRUE(score);
        // From the second round on, this also proves that OnShow cleared the stars filled by the
        // round before.
        for (const auto& center : score->image_CenterArray) EXPECT_FALSE(center->gameObject()->IsActiveSelf());
        Tap(score->button_StarArray[star]);
        // Read right after the tap, before time is played, and on the object's own flag, so the
        // result does not depend on whether the closing parent is still active.
        for (int j = 0; j < UIScore::StarCount; ++j)
            EXPECT_EQ(score->image_CenterArray[j]->gameObject()->IsActiveSelf(), j <= star);
        Play(0.3);
        EXPECT_FALSE(ShowingNow(UIScore::Path));
        // The count runs across the rounds: it stays 0 for stars 0 to 3 and becomes 1 at star 4.
        EXPECT_EQ(CountedScore::yes, star == 4 ? 1 : 0);
    }
    // Closing with the No button must leave the count at the 1 reached by the fifth star.
    auto* score = Open<UIScore>(UIScore::Path);
    Tap(score->button_No);
    Play(0.3);
    EXPECT_FALSE(ShowingNow(UIScore::Path));
    EXPECT_EQ(CountedScore::yes, 1);
}

TEST_F(SmallPopUpsTest, TheChestFollowsTheCurrentTaskLiveAndSendsThePlayerToTheLevelTab) {
    // Two tasks: id 1 of type 1 with target 100, and id 2 of type 2 with target 40, so switching
    // between them changes the picture as well as the numbers.
    StageTreasureChestTaskConfig::SetString(
        "ID,Type,DropID,DropIDNum,Target\nint,int,int,int,int\na,b,c,d,e\n1,1,50001,1,100\n2,2,50001,1,40\n");
    auto& chests = StageTreasureChestTaskManager::Instance();
    // Task 1 at progress 30: 30 / 100 gives the slider 0.3, and the language row "kill {0}" filled
    // with the target gives "kill 100".
    chests.curTask.emplace(1, 30);
    auto* chest = Open<UIStageTreasureChest>(UIStageTreasureChest::Path);
    ASSERT_TRUE(chest);
    EXPECT_FLOAT_EQ(chest->slider_Progress->value(), 0.3f);
    EXPECT_EQ(chest->text_ProgressDetail->text(), "30/100");
    EXPECT_EQ(chest->text_TaskName->text(), "kill 100");
    EXPECT_TRUE(Active(chest->image_Chest1.get()));
    EXPECT_FALSE(Active(chest->image_Chest2.get()));

    // Replacing the task raises no event by itself, so the test fires it by hand while the pop-up
    // is open. The texts must change without a new show.
    chests.curTask.emplace(2, 10);
    chests.OnTaskDataChanged();
    EXPECT_EQ(chest->text_ProgressDetail->text(), "10/40");
    EXPECT_EQ(chest->text_TaskName->text(), "kill 40");
    EXPECT_FALSE(Active(chest->image_Chest1.get()));
    EXPECT_TRUE(Active(chest->image_Chest2.get()));

    std::vector<int> tabs;
    MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, MsgManager::MsgDelegate::Make([&](MsgArgs* args) {
        // Item 0 is read as an int. A missing item or another type records -1, so a wrongly typed
        // message fails the comparison below instead of crashing.
        const std::any* a = args->Get(0);
        tabs.push_back(a && std::any_cast<int>(a) ? *std::any_cast<int>(a) : -1);
    }));
    // Taken while the pop-up is open and compared as a difference, so other listeners on the same
    // event do not matter.
    const std::size_t listeners = chests.OnTaskDataChanged.Count();
    Tap(chest->button_Action);
    Play(0.3);
    // Comparing the whole list checks the tab number and also that the message went out exactly
    // once.
    EXPECT_EQ(tabs, std::vector<int>{2});
    EXPECT_FALSE(ShowingNow(UIStageTreasureChest::Path));
    EXPECT_EQ(chests.OnTaskDataChanged.Count(), listeners - 1) << "no refresh while closed";

    chest = Open<UIStageTreasureChest>(UIStageTreasureChest::Path);
    Tap(chest->button_Return);
    Play(0.3);
    EXPECT_FALSE(ShowingNow(UIStageTreasureChest::Path));
}

TEST_F(SmallPopUpsTest, PlaceholderPagesBringTheTopBarBackOnlyWhenItWasShowingAndNeverLoadIt) {
    for (const char* page : {UIFake_Denglu::Path, UIFake_House::Path, UIFake_Huiyi::Path}) {
        SCOPED_TRACE(page);
        // Starts every page with the bar unloaded, not just hidden; the lookups below have to find
        // nothing both after the show and after the close.
        UIManager::Instance().Close(UIHud::Path, true, false, true);
        auto* fake = Open<UIFakePage>(page);
        ASSERT_TRUE(fake);
        EXPECT_FALSE(UIManager::Instance().GetUIByName(UIHud::Path)) << "not loaded on show";
        fake->OnClickExit();
        Play(0.3);
        EXPECT_FALSE(ShowingNow(page));
        EXPECT_FALSE(UIManager::Instance().GetUIByName(UIHud::Path)) << "nor on close";

        // The bar is loaded in both rounds. In the second it is closed before the page opens, so
        // isShow must be false and the bar must stay hidden afterwards.
        for (bool barShowing : {true, false}) {
            UIManager::Instance().Show(UIHud::Path);
            if (!barShowing) UIManager::Instance().Close(UIHud::Path);
            Play(0.3);
            fake = Open<UIFakePage>(page);
            EXPECT_FALSE(ShowingNow(UIHud::Path));
            EXPECT_EQ(fake->isShow, barShowing);
            fake->OnClickExit();
            Play(0.3);
            EXPECT_EQ(ShowingNow(UIHud::Path), barShowing);
        }
    }
}

TEST_F(SmallPopUpsTest, TheShellPopUpsCloseByTheirReturnAndExitButtons) {
    auto* mopping = Open<UIMoppingPopup>(UIMoppingPopup::Path);
    ASSERT_TRUE(mopping && mopping->exObj_MoppingUP1 && mopping->exObj_MoppingUP99);
    // exitButton is protected, so the test finds the button by its template path, which also
    // checks that the path used by FindMember leads to a working button.
    const auto moppingReturn = ExComParts::Child<engine::Button>(mopping->RootAniTrans(), "Button_Return");
    ExpectReachable(moppingReturn);
    Tap(moppingReturn);
    Play(0.3);
    EXPECT_FALSE(ShowingNow(UIMoppingPopup::Path));

    auto* pack = Open<UIMoneyPack>(UIMoneyPack::Path);
    ASSERT_TRUE(pack);
    // All three pages must be found; a renamed page node would leave an empty reference here.
    for (const auto& page : pack->pages) EXPECT_TRUE(page);
    EXPECT_TRUE(pack->button_Buy && pack->text_SellOff && pack->text_Timer);
    Tap(ExComParts::Child<engine::Button>(pack->RootAniTrans(), "AnimPoint/Button_Exit"));
    Play(0.3);
    EXPECT_FALSE(ShowingNow(UIMoneyPack::Path));

    auto* live = Open<UISceneLiveBroadcast>(UISceneLiveBroadcast::Path);
    ASSERT_TRUE(live);
    // The overlay has no button to tap, so its touch setting is what gets checked.
    EXPECT_EQ(live->CurrentUIType().uiTransparent, NuvoFramework::UI::Base::UITransparentEnum::PenetratingBlank);
}

}  // namespace
