// The mining run's buff choice and its victory and defeat screens over their sample
// templates, opened by the run's own steps.
#include <gtest/gtest.h>

#include "screens/battle/miner/MinerChoiceTest.h"

namespace {

TEST_F(MinerChoiceTest, AThresholdPausesTheBattleOffersTheBuffsAndTheLastOneSwitchedOnIsApplied) {
    run->BuffDic = {{3, 2}};  // buff 3 used up: two offers, in pool order
    UIMinerSceneSelectedBuff* screen = Threshold();
    ASSERT_TRUE(screen);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_EQ(screen->offered, (std::vector<int>{1, 2}));
    EXPECT_EQ(screen->selectDrop, 1);
    EXPECT_TRUE(screen->buffs[0]->toggle->isOn());
    EXPECT_FALSE(screen->buffs[1]->toggle->isOn());
    EXPECT_FALSE(On(screen->buffs[2]->recTrans)) << "two offers hide the third widget";
    ASSERT_TRUE(screen->buffs[0]->img_Icon->sprite());
    EXPECT_EQ(screen->buffs[0]->img_Icon->sprite()->name(), "Card1");
    const engine::Color tint = screen->buffs[0]->img_Icon->color();
    EXPECT_NEAR(tint.r, 1.0f, 0.01f);
    EXPECT_NEAR(tint.g, 0x98 / 255.0f, 0.01f) << "tinted with the row's colour FF9800";
    EXPECT_NEAR(tint.b, 0.0f, 0.01f);

    // The run's roles by position type.
    ASSERT_EQ(screen->roles.size(), 3u);
    // Compares neighbouring pairs, so roles with equal position types may stand in either order;
    // starting at 1 keeps i - 1 in range.
    CharacterManager& roles = CharacterManager::Instance();
    for (std::size_t i = 1; i < screen->roles.size(); ++i)
        EXPECT_LE(roles.GetRoleConfig(screen->roles[i - 1].roleId)->LocateTP,
                  roles.GetRoleConfig(screen->roles[i].roleId)->LocateTP);
    EXPECT_EQ(screen->roleList->totalCount, 3);

    // Switching on the second toggle moves selectDrop to buff 2. The first toggle goes off with
    // it, and a switch-off reports nothing, so the value stays at 2.
    screen->buffs[1]->toggle->SetIsOn(true);
    EXPECT_EQ(screen->selectDrop, 2);
    EXPECT_FALSE(screen->buffs[0]->toggle->isOn()) << "the toggles form one group";
    // Back to buff 1, so that the confirmed buff is the last one switched on and not the last one
    // offered: BuffDic gains {1, 1} beside the untouched {3, 2}.
    screen->buffs[0]->toggle->SetIsOn(true);
    Confirm(screen);
    EXPECT_FALSE(screen->IsShowing());
    EXPECT_EQ(run->BuffDic, (std::map<int, int>{{1, 1}, {3, 2}}));
    EXPECT_EQ(run->SeletectBuffCount, 1);
    EXPECT_FALSE(Enemies().IsShowSelectedBuff);
    EXPECT_EQ(screen->selectDrop, -1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "the battle goes on";
    EXPECT_TRUE(screen->roles.empty());
}

TEST_F(MinerChoiceTest, AnUntouchedChoiceTakesTheFirstOfferAndAnEmptyOnePassesItsThresholdWithNothing) {
    UIMinerSceneSelectedBuff* screen = Threshold();
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->offered.size(), 3u);
    // Taken from the screen itself, so the check below holds whatever order the three offers come
    // in.
    const int first = screen->offered.front();
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(On(screen->buffs[static_cast<std::size_t>(n)]->recTrans));
    Confirm(screen);
    EXPECT_EQ(run->BuffDic, (std::map<int, int>{{first, 1}}));

    // Every buff of the next pool at its limit: nothing to offer.
    run->BuffDic = {{1, 3}, {2, 2}, {3, 2}, {4, 1}};
    // Experience is set to 1000 again and one choice is counted so far, so the second choice is
    // due and opens although it has nothing to offer.
    screen = Threshold();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->offered.empty());
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(On(screen->buffs[static_cast<std::size_t>(n)]->recTrans));
    Confirm(screen);
    EXPECT_EQ(run->BuffDic, (std::map<int, int>{{1, 3}, {2, 2}, {3, 2}, {4, 1}})) << "no buff applied";
    EXPECT_EQ(run->SeletectBuffCount, 2) << "the threshold is passed";
    EXPECT_FALSE(Enemies().IsShowSelectedBuff);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // With two choices counted the next threshold is 100. Had the empty choice not counted, 60
    // would still meet the second threshold, 50, and the flag would go up.
    run->CurExp = 60;
    Enemies().CheckShowSelectedBuff();
    EXPECT_FALSE(Enemies().IsShowSelectedBuff) << "60 is below the third threshold: no choice again";
}

TEST_F(MinerChoiceTest, TheRunsEndShowsTheWavesReachedAndSureLeadsIntoTheHubBeforeTheTeardown) {
    const struct {
        bool won;
        const char* path;
        int wave;
    } cases[] = {{true, UIMinerWin::Path, 4}, {false, UIMinerFail::Path, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Takes the place of the real game manager so that teardowns can be counted. It lives for
        // one pass of the loop, which is why the pointer to it is cleared at the end of the pass.
        CountingGameMgr counting;
        Game().CurGameMsg = &counting;
        Game().isInite = true;
        Game().IsSuccess = c.won;
        Enemies().CurWave = c.wave;
        // The recorded shows are static and outlast a pass, so without this the hub opening of the
        // victory case would count in the defeat case too.
        MainBattleScreenProbe::shows.clear();
        Mode().EndShowUI();
        auto* screen = dynamic_cast<MinerResultScreen*>(UIManager::Instance().GetUIByName(c.path));
        ASSERT_TRUE(screen && screen->IsShowing());
        EXPECT_EQ(screen->text_Num->text(), std::to_string(c.wave));
        screen->button_Sure->onClick().Invoke();
        ASSERT_EQ(Shown(HubPath), 1);
        const auto& args = MainBattleScreenProbe::shows[HubPath].front();
        ASSERT_EQ(args.size(), 2u);
        EXPECT_TRUE(std::any_cast<bool>(args[0]));
        EXPECT_EQ(std::any_cast<int>(args[1]), 1) << "the hub opens on the run's stage";
        EXPECT_EQ(counting.uninstalls, 0) << "the battle stays until the screen has closed";
        // Ten frames of 0.05 make half a second, enough for the close tween to end; the screen's
        // OnClose then uninstalls the battle exactly once.
        engine::Loop::StepFrames(10, 0.05);
        EXPECT_FALSE(screen->IsShowing());
        EXPECT_EQ(counting.uninstalls, 1);
        Game().CurGameMsg = nullptr;
    }
}

}  // namespace
