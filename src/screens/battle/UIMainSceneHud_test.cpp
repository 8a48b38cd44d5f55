/*
 * Drives the main battle's heads-up screen through real shows, closes, enemy deaths and clock
 * steps, and checks what the player would see along with the fields behind it. The fixture
 * installs a single prop and its buff, so the outcome of a successful drop is known. Ownership of
 * a prop has to be set before the show, because the screen decides there whether to listen for
 * deaths. The screen object survives a close, so several tests look at what a second show
 * inherits.
 */
#include "screens/battle/UIMainSceneHud.h"

#include <gtest/gtest.h>

#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterRefs.h"
#include "config/CharacterActionConfig.h"
#include "config/PropConfig.h"
#include "config/FormulaTables.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "screens/battle/ExComPropoInfo.h"
#include "screens/battle/BattleScreensTestKit.h"
#include "screens/battle/ElementSceneLootBuff.h"

namespace skillbutton_test {
namespace {

// These two ids must match the ID and BuffID columns of the row installed in `SetUp`.
constexpr int Prop = 11;
constexpr int PropBuff = 7001;

class MainHudTest : public BattleScreensTest {
protected:
    void SetUp() override {
        BattleScreensTest::SetUp();
        FormulaTables::Install();
        // Prop 11 is the only row, so a draw has no other prop to give.
        PropConfig::SetString(
            "ID,Name,Icon,Des,MaxLevel,BuffID,BuffFrom,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,"
            "DropWeightMin,DropWeightBack\n"
            "int,int,string,int,int,int,int,int,int,int,int,int,int\n,,,,,,,,,,,,\n"
            "11,0,i,0,5,7001,0,10,0,0,0,0,0\n");
        MainBattleEnemyMgr::Instance().m_curCreateEnmeyLeftTime = -1;
        engine::Random::Reset();
    }
    void TearDown() override {
        // The station is a singleton, so the buff that `Own` adds would otherwise reach the next
        // test.
        RecyclingManager::Instance().BuffIDDic.clear();
        BattleScreensTest::TearDown();
    }
    // The buff entry is added in both cases, so only the empty level table can account for missing
    // drops.
    static void Own(bool props) {
        auto& station = RecyclingManager::Instance();
        station.Data().PropLevelDic.clear();
        if (props) station.Data().PropLevelDic[Prop] = 1;
        station.BuffIDDic[PropBuff] = BuffToObj{PropBuff, 2, BuffObjType::House};
    }
};

TEST_F(MainHudTest, TheSettingsButtonComesAfterTheFirstThreeStages) {
    // 100003 and 100004 sit on either side of the limit.
    for (auto [level, shown] : {std::pair{100001, false}, {100003, false}, {100004, true}}) {
        Game().battleLevelData->levelId = level;
        UIMainSceneHud* hud = Show<UIMainSceneHud>();
        ASSERT_TRUE(hud);
        EXPECT_EQ(Shown(hud->button_Setting), shown) << level;
        Close<UIMainSceneHud>();
    }
}

TEST_F(MainHudTest, TappingTheEarlyWaveButtonReportsTheWavesLeftAndTheFirstTimeGuideResumes) {
    OpenEarlyWave(true);
    Game().battleLevelData->levelId = UIMainSceneHud::EarlyWaveGuideLevel;
    UIMainSceneHud* hud = Show<UIMainSceneHud>();
    ASSERT_TRUE(hud);
    Waves(0);
    MainBattleEnemyMgr::Instance().m_curCreateEnmeyLeftTime = 8;
    engine::Loop::Step(0.05);
    EXPECT_TRUE(hud->isCanEndCd);
    EXPECT_TRUE(hud->isGuidEndCd);
    // The guide holds the game still until the button is tapped; the tap below has to set time
    // going again.
    EXPECT_EQ(engine::Time::timeScale(), 0);

    hud->OnClickEnemyCDEnd();
    ASSERT_EQ(dots.size(), 1u);
    // The report ends with the total less the number on the label, which is 2 here.
    EXPECT_NE(dots[0].find(":2}"), std::string::npos) << dots[0];
    EXPECT_FALSE(hud->isCanEndCd);
    EXPECT_TRUE(Shown(hud->text_LC_500068));
    EXPECT_GT(engine::Time::timeScale(), 0);
}

TEST_F(MainHudTest, DeathsAddDropChanceOnlyForDroppingKindsWhileTheStationOwnsAProp) {
    // Small enough that the rolls are expected to miss, so the sum stays readable: three deaths
    // give 0.0003.
    CommonData::Instance->EnemyDiePropProb = 0.0001f;
    struct Case {
        bool owned;
        int profile;
        float chance;
    } cases[] = {{true, 7201, 0.0003f}, {true, 7202, 0}, {false, 7201, 0}};
    for (const auto& c : cases) {
        Own(c.owned);
        UIMainSceneHud* hud = Show<UIMainSceneHud>();
        ASSERT_TRUE(hud);
        // A show does not reset the chance, and each case gets the same screen object, so the sum
        // of the case before is cleared by hand.
        hud->curPropProb = 0;
        for (int i = 0; i < 3; ++i) Die(Enemy(c.profile));
        EXPECT_NEAR(hud->curPropProb, c.chance, 1e-7) << c.owned << c.profile;
        Close<UIMainSceneHud>();
    }
}

TEST_F(MainHudTest, ADroppedPropLiesForItsTimeAndIsCollectedByATap) {
    Own(true);
    // With a chance of 1 the first roll succeeds, so one death is enough for a drop.
    CommonData::Instance->EnemyDiePropProb = 1;
    UIMainSceneHud* hud = Show<UIMainSceneHud>();
    ASSERT_TRUE(hud);
    Die(Enemy(7201));
    EXPECT_TRUE(Shown(hud->recTrans_PropBuff));
    EXPECT_TRUE(hud->PropTappable());
    EXPECT_FLOAT_EQ(hud->propCurStayTime, 5);
    EXPECT_EQ(hud->curPropDrop.Index, Prop);

    // A hit while a prop lies spends the chance and drops nothing more.
    hud->propCurStayTime = 4;
    Die(Enemy(7201));
    EXPECT_FLOAT_EQ(hud->curPropProb, 0);
    EXPECT_FLOAT_EQ(hud->propCurStayTime, 4);

    // Paused time does not wear it out; at three seconds left it flashes once.
    Game().PuseGame(true);
    for (int i = 0; i < 10; ++i) engine::Loop::Step(0.1);
    EXPECT_FLOAT_EQ(hud->propCurStayTime, 4);
    Game().PuseGame(false);
    engine::Time::SetTimeScale(1);
    // Eleven steps take the timer from 4 to about 2.9, just past the flash limit.
    for (int i = 0; i < 11; ++i) engine::Loop::Step(0.1);
    EXPECT_FALSE(hud->isCanPropFlash);

    Game().GameIsStart = false;
    hud->OnClickPropBuff();
    // A tap refused before the start must leave the prop available for a later one.
    EXPECT_TRUE(hud->PropTappable());
    Game().GameIsStart = true;
    hud->OnClickPropBuff();
    EXPECT_FALSE(hud->PropTappable());
    // One second lets the flight end, since the prop is hidden and counted only on arrival.
    for (int i = 0; i < 10; ++i) engine::Loop::Step(0.1);
    EXPECT_FALSE(Shown(hud->recTrans_PropBuff));
    ASSERT_EQ(hud->propBuffDic.size(), 1u);
    EXPECT_EQ(hud->exCom_PropoInfo->id, Prop);

    // The same prop again: one cell counting two.
    Die(Enemy(7201));
    hud->OnClickPropBuff();
    for (int i = 0; i < 10; ++i) engine::Loop::Step(0.1);
    ASSERT_EQ(hud->lootCells.size(), 1u);
    EXPECT_EQ(hud->lootCells[0]->text_BuffLevel1->text(), "×2");
    // The name is what the next pick-up searches for to find its target.
    EXPECT_EQ(hud->propContent->GetChild(0)->gameObject()->name(), "11");
}

TEST_F(MainHudTest, AnUntouchedPropVanishesAndOneFallingFromAboveWaitsToLand) {
    Own(true);
    CommonData::Instance->EnemyDiePropProb = 1;
    UIMainSceneHud* hud = Show<UIMainSceneHud>();
    ASSERT_TRUE(hud);
    // Height 5 is above the limit for lying at once, so this prop has to fall first.
    Die(Enemy(7201, {0, 5, 0}));
    EXPECT_TRUE(Shown(hud->recTrans_PropBuff));
    EXPECT_FALSE(hud->PropTappable());
    hud->OnClickPropBuff();
    EXPECT_TRUE(hud->propBuffDic.empty());
    for (int i = 0; i < 5; ++i) engine::Loop::Step(0.1);
    EXPECT_TRUE(hud->PropTappable());
    // The 5.2 seconds outlast the stay of 5, which began at the landing and not at the death.
    for (int i = 0; i < 52; ++i) engine::Loop::Step(0.1);
    EXPECT_FALSE(Shown(hud->recTrans_PropBuff));
    EXPECT_FALSE(hud->PropTappable());
}

TEST_F(MainHudTest, EachHandlerIsHeardOnceAfterACloseAndASecondShow) {
    Own(true);
    CommonData::Instance->EnemyDiePropProb = 0.0001f;
    UIMainSceneHud* hud = Show<UIMainSceneHud>();
    ASSERT_TRUE(hud);
    Close<UIMainSceneHud>();
    Die(Enemy(7201));
    EXPECT_FLOAT_EQ(hud->curPropProb, 0);
    // Checks a base-class handler too: a boss born after the close must not be taken up.
    Born(Enemy(7200));
    EXPECT_FALSE(hud->m_curBoss);

    ASSERT_EQ(Show<UIMainSceneHud>(), hud);
    Die(Enemy(7201));
    // A handler registered twice would have added 0.0002.
    EXPECT_FLOAT_EQ(hud->curPropProb, 0.0001f);
}

TEST_F(MainHudTest, TheBondAndWishRowsHoldACellPerEntryAndEmptyAtClose) {
    Game().battleLevelData->friendEffectiveDic = {{1, 1}, {2, 1}};
    UIMainSceneHud* hud = Show<UIMainSceneHud>();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->friendCells.size(), 2u);
    EXPECT_EQ(hud->friendContent->childCount(), 2);

    const std::vector<DropBlock> two{{1, 1, 0}, {2, 1, 0}};
    // The flag tells the handler that the first argument is a list.
    MsgArgs list(MsgArgs::Array{two, true});
    MsgManager::Instance().Broadcast(BattleMsg::SelectWarPreBuff, &list);
    EXPECT_EQ(hud->wishCells.size(), 2u);
    MsgArgs one(MsgArgs::Array{DropBlock{3, 1, 0}, false});
    MsgManager::Instance().Broadcast(BattleMsg::SelectWarPreBuff, &one);
    // The single block replaces the two before it instead of joining them.
    ASSERT_EQ(hud->wishBuffList.size(), 1u);
    EXPECT_EQ(hud->wishBuffList[0].ID, 3);
    EXPECT_EQ(hud->wishCells.size(), 1u);

    Close<UIMainSceneHud>();
    EXPECT_TRUE(hud->friendCells.empty());
    EXPECT_TRUE(hud->wishCells.empty());
}

}  // namespace
}  // namespace skillbutton_test
