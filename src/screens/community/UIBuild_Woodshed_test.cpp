/*
 * Tests the woodshed screen, its speed-up pop-up and its rank-up pop-up by opening them through
 * UIManager and pressing their real controls. The fixture opens the wood feature and installs the
 * manager at a fixed time. The tests then set the store, level or clock directly, let time pass
 * with Play or Clock, and compare texts, visible nodes, item counts and the recorded report lines.
 */
#include "screens/community/UIBuild_Woodshed.h"

#include <gtest/gtest.h>

#include "data/account/OpenFuncManager.h"
#include "screens/community/BuildScreenTest.h"
#include "screens/community/UIBuild_WoodshedRankUp.h"
#include "screens/community/UIWoodshedAddSpeed.h"
#include "ui/popups/UIHud.h"

namespace {

using namespace NuvoFramework::UI::Base;
using Lines = std::vector<std::string>;

class UIBuild_WoodshedTest : public BuildScreenTest {
protected:
    /// Wood is credited once its feature is open.
    static constexpr int WoodFeature = 103;
    void SetUp() override {
        BuildScreenTest::SetUp();
        OpenFuncManager::Instance().UnlockFuncID(WoodFeature);
        Shed().Data().Timestamp = Now;
        Shed().Install();
    }
    static WoodshedManager& Shed() { return WoodshedManager::Instance(); }
    // Writes the amount straight into the manager's data. A screen that is already open shows it
    // only after a Refresh.
    static void Store(int wood) { Shed().Data().CurrentContent = wood; }
    // Uses EXPECT because gtest's ASSERT macros return without a value and so need a void
    // function. Callers assert the pointer themselves.
    UIBuild_Woodshed* Open() {
        auto* screen = dynamic_cast<UIBuild_Woodshed*>(UIManager::Instance().Show(UIBuild_Woodshed::Path));
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    UIWoodshedAddSpeed* OpenSpeedUp() {
        auto* pop = dynamic_cast<UIWoodshedAddSpeed*>(UIManager::Instance().Show(UIWoodshedAddSpeed::Path));
        EXPECT_NE(pop, nullptr);
        return pop;
    }
};

TEST_F(UIBuild_WoodshedTest, TheTopBarsWoodSlotOpensTheWoodshed) {
    auto* hud = dynamic_cast<UIHud*>(UIManager::Instance().Show(UIHud::Path));
    ASSERT_TRUE(hud);
    // The feature id is taken from the HUD's own table, so the slot is unlocked whatever id it
    // uses.
    OpenFuncManager::Instance().UnlockFuncID(hud->itemFuncID.at(ItemIds::Wood));
    MsgArgs bar(MsgArgs::Array{4, true, ItemIds::Wood});
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &bar);
    hud->itemButtonDic[ItemIds::Wood]->Press();
    Play(0.5);
    EXPECT_TRUE(Showing<UIBuild_Woodshed>(UIBuild_Woodshed::Path));
}

// Follows one screen through a whole double speed: a full store at normal speed, the start, a
// quarter of the time gone, and the end.
TEST_F(UIBuild_WoodshedTest, TheScreenShowsTheLevelAndTheDoubleSpeedsTimeLeftOrTheSpeedUp) {
    Store(100);
    auto* screen = Open();
    ASSERT_TRUE(screen);
    // The Add texts hold the next level's full values, not the difference: output goes from 5 to 8
    // and capacity from 100 to 150.
    EXPECT_EQ(TextOf(screen->levelTexts.text_Num1), "+5/次");
    EXPECT_EQ(TextOf(screen->levelTexts.text_Num1Add), "+8/次");
    EXPECT_EQ(TextOf(screen->levelTexts.text_Num2), "100");
    EXPECT_EQ(TextOf(screen->levelTexts.text_Num2Add), "150");
    // The 100 stored equal this level's capacity, so the store is full.
    EXPECT_TRUE(On(screen->recTrans_Full));
    EXPECT_FALSE(On(screen->recTrans_Producing));
    EXPECT_TRUE(On(screen->button_AdsSpeedUp));
    EXPECT_FALSE(On(screen->recTrans_Double));
    EXPECT_EQ(screen->skeleton->CurrentName(), "juzi");

    Shed().AddDoubleSpeed();
    // The screen is not told of the new double speed; its next tick finds it.
    Play(0.1);
    EXPECT_FALSE(On(screen->button_AdsSpeedUp));
    EXPECT_TRUE(On(screen->recTrans_Double));
    EXPECT_EQ(TextOf(screen->text_TimeNum), "200秒");
    EXPECT_EQ(screen->skeleton->CurrentName(), "juzi_gold");
    // After 50 of the 200 seconds, 150 are left, and 150 / 200 fills the bar to 0.75.
    Play(50);
    EXPECT_EQ(TextOf(screen->text_TimeNum), "150秒");
    EXPECT_FLOAT_EQ(screen->image_Double->fillAmount(), 0.75f);
    // In all 201.1 seconds have now been played, just past the 200, so less than one is left and
    // the button returns.
    Play(151);
    EXPECT_TRUE(On(screen->button_AdsSpeedUp)) << "the double speed ended";
    EXPECT_FALSE(On(screen->recTrans_Double));
    EXPECT_EQ(screen->skeleton->CurrentName(), "juzi");
    Tap(screen->button_AdsSpeedUp);
    EXPECT_TRUE(Showing<UIWoodshedAddSpeed>(UIWoodshedAddSpeed::Path));
}

TEST_F(UIBuild_WoodshedTest, TheClaimsPayOnceOrTwiceReportTheirWayAndLeaveNothingToClaim) {
    struct Case {
        const char* name;
        void (*press)(UIBuild_Woodshed*);
        std::int64_t wood;
        Lines dots;
    };
    // Each case stores 30 wood, so way 1 must credit 30 and ways 2 and 3 must credit 60. Only the
    // diamond way adds a DelItem line, and it comes last.
    const Case cases[] = {
        {"single", [](UIBuild_Woodshed* s) { Tap(s->claim->claimBtn->button_self); }, 30,
         {R"(dot GetItem {"velmora_arg0":106,"velmora_arg1":30,"velmora_arg2":"Build_WoodsGet"})",
          Dot("Build_WoodsGet", {1})}},
        {"advert", [](UIBuild_Woodshed* s) { s->claim->exCom_VideoBtn01->OnClick(); }, 60,
         {R"(dot GetItem {"velmora_arg0":106,"velmora_arg1":60,"velmora_arg2":"Build_WoodsGet"})",
          Dot("Build_WoodsGet", {2})}},
        {"diamonds", [](UIBuild_Woodshed* s) { s->claim->exCom_DiamondBtn->OnBtnClicked(); }, 60,
         {R"(dot GetItem {"velmora_arg0":106,"velmora_arg1":60,"velmora_arg2":"Build_WoodsGet"})",
          Dot("Build_WoodsGet", {3}),
          R"(dot DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"Build_WoodsGet"})"}},
    };
    auto* screen = Open();
    ASSERT_TRUE(screen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Wood goes back to 0 for each case, so the count afterwards is that claim's payment
        // alone.
        ItemManager::Instance().Item().SetItem(ItemIds::Wood, 0);
        Store(30);
        // The same screen serves all cases, and the previous claim left its buttons unusable; this
        // redraw makes them usable again.
        screen->Refresh();
        EXPECT_EQ(ClaimButtons(*screen->claim), AllUsable);
        Take();
        c.press(screen);
        SettleAwards();
        EXPECT_EQ(Count(ItemIds::Wood), c.wood);
        EXPECT_EQ(Dots(), c.dots);
        EXPECT_EQ(Only("pool 18"), Lines{"pool 18 1 " + std::to_string(c.wood)});
        EXPECT_TRUE(Only("adjust").empty());
        EXPECT_EQ(ClaimButtons(*screen->claim), NoneUsable);
    }
    Take();
    // The store is empty by now, so this press must cost nothing: the balance stays where the
    // single paid claim of 100 left it.
    screen->claim->exCom_DiamondBtn->OnBtnClicked();
    EXPECT_EQ(Count(ItemIds::Diamond), 900) << "one paid claim, and none of an empty store";
}

TEST_F(UIBuild_WoodshedTest, TheSpeedUpIsFreeDuringItsTutorialStepAndOtherwiseAnAdvertOrDiamonds) {
    auto* pop = OpenSpeedUp();
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->Flag(), UIFlag::Fix);
    EXPECT_TRUE(pop->guided);
    EXPECT_TRUE(On(pop->button_Free));
    EXPECT_FALSE(On(pop->exCom_VideoBtn01->recTrans));
    EXPECT_TRUE(On(pop->exCom_DiamondBtn->recTrans));
    // Moving the clock by 20 shows that the double speed counts from the press and not from the
    // opening: 20 + 200 gives Now + 220.
    Clock(Now + 20);
    Take();
    Tap(pop->button_Free);
    // A second tap on the same pop-up must neither grant nor report again.
    Tap(pop->button_Free);
    EXPECT_EQ(Shed().Data().DoubleSpeedTimestamp, Now + 220);
    EXPECT_EQ(Shed().ProductSpeed, 2);
    EXPECT_EQ(Only("dot"), Lines{Dot("WoodsWork", {1})}) << "granted once";
    EXPECT_FALSE(pop->IsShowing()) << "closed without animation";

    struct Case {
        const char* name;
        void (*press)(UIWoodshedAddSpeed*);
        Lines dots;
    };
    const Case paid[] = {
        {"advert", [](UIWoodshedAddSpeed* p) { p->exCom_VideoBtn01->OnClick(); }, {Dot("WoodsWork", {2})}},
        {"diamonds", [](UIWoodshedAddSpeed* p) { p->exCom_DiamondBtn->OnBtnClicked(); },
         {Dot("WoodsWork", {3}), R"(dot DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"WoodsWork"})"}},
    };
    // With the tutorial step saved as done, the free button gives way to the advert.
    GuideManager::Instance().SaveGuide(UIWoodshedAddSpeed::FreeGuideID);
    for (const Case& c : paid) {
        SCOPED_TRACE(c.name);
        pop = OpenSpeedUp();
        ASSERT_TRUE(pop);
        EXPECT_FALSE(On(pop->button_Free));
        EXPECT_TRUE(On(pop->exCom_VideoBtn01->recTrans));
        // Time is still left from the run before: until Now + 220 in the first case and Now + 300
        // in the second. Extending would give Now + 420 and Now + 500; restarting gives 100 + 200
        // in both.
        Clock(Now + 100);
        Take();
        c.press(pop);
        EXPECT_EQ(Shed().Data().DoubleSpeedTimestamp, Now + 300) << "restarted from now, not extended";
        EXPECT_EQ(Dots(), c.dots);
        EXPECT_FALSE(pop->IsShowing());
    }
}

TEST_F(UIBuild_WoodshedTest, TheRankUpPopUpComparesThePreviousLevelWithTheNew) {
    // 16000 is the woodshed's building id. At level 2 the pop-up has to set level 1's 5 and 100
    // against level 2's 8 and 150.
    Record().BuildLevelDic[16000] = 2;
    auto* pop = dynamic_cast<UIBuild_WoodshedRankUp*>(UIManager::Instance().Show(UIBuild_WoodshedRankUp::Path));
    ASSERT_TRUE(pop);
    EXPECT_EQ(TextOf(pop->text_Num1), "5");
    EXPECT_EQ(TextOf(pop->text_Num1Add), "8");
    EXPECT_EQ(TextOf(pop->text_Num2), "100");
    EXPECT_EQ(TextOf(pop->text_Num2Add), "150");
}

}  // namespace
