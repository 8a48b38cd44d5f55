/*
 * Runs each test against the HUD screens of four wave modes, using their sample templates and
 * their own enemy managers. The parameter's arrange function sets up the mode's battle and returns
 * its enemy manager, whose countdown the tests then write directly. Batch, birth and death helpers
 * feed the HUD its events, and stepping the loop lets its frame handler and tweens run. The screen
 * manager returns the same HUD object for every show, so several tests check that nothing of one
 * battle reaches the next.
 */
#include "screens/battle/BattleHudCore.h"

#include <algorithm>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "battle/modes/charfrag/CharFragInstanceBattleEnemyMgr.h"
#include "battle/modes/charfrag/CharFragInstanceGameMgr.h"
#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"
#include "battle/modes/expedition/ExpeditionInstanceBattleEnemyMgr.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "config/ExpeditionInstanceLevelConfig.h"
#include "config/FormulaTables.h"
#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "screens/battle/BattleScreensTestKit.h"
#include "screens/battle/UIMainSceneHud.h"
#include "screens/battle/charfrag/UICharFragInstanceSceneHud.h"
#include "screens/battle/debuff/DebuffScreenSlots.h"
#include "screens/battle/debuff/UIDebuffInstanceSceneHud.h"
#include "screens/battle/expedition/UIExpeditionInstanceSceneHud.h"

namespace skillbutton_test {
namespace {

// The two table texts below repeat this count and the spacing as plain 5 and 8, so a change here
// has to be made there too.
constexpr int Waves5 = 5;
constexpr float Spacing = 8;
constexpr int GuideLevel = BattleHudCore::EarlyWaveGuideLevel;

/// One wave mode's HUD: its screen, how its battle is set up (five batches eight seconds
/// apart, one ordinary enemy kind) and whether it runs the early-wave tutorial.
struct WaveHud {
    const char* name;
    const char* path;
    // Returns the mode's manager as its base, so a test can set the countdown without knowing the
    // mode.
    BatchEnemyMgr& (*arrange)(BattleLevelData& battle);
    // Must agree with what the screen's HasEarlyWaveGuide answers.
    bool guide;
};

// Found by gtest through the namespace of WaveHud, so failures print the mode's name instead of
// raw bytes.
void PrintTo(const WaveHud& c, std::ostream* os) { *os << c.name; }

/// The mode's stage row, made when the game manager has none, of one ordinary enemy kind,
/// given to the mode's enemy side.
template <class Mgr, class Row>
BatchEnemyMgr& StageBattle(std::optional<Row>& stage) {
    Row& row = stage ? *stage : stage.emplace();
    row.TargetNum = Waves5;
    row.SpaceTime = Spacing;
    row.NorEnemyIDList = "1001";
    Mgr& enemies = Mgr::Instance();
    // Only a pointer: the row itself lives in the game manager's optional. TearDown clears the
    // pointer again.
    enemies.curStageConfig = &row;
    return enemies;
}

/// A generated level `id` of one ordinary enemy kind over the row of `table`, given to
/// the battle and to the mode's enemy side.
template <class Row, class Mgr>
BatchEnemyMgr& LevelBattle(BattleLevelData& battle, int id, const char* table) {
    Row::SetString(table);
    // The level type is taken from the manager's own levelData pointer, so callers name just the
    // row and the manager.
    auto level = std::make_shared<typename decltype(Mgr::Instance().levelData)::element_type>();
    level->id = id;
    level->norEnemyIDList = "1001";
    level->norEnemyNumList = "1";
    // The HUD reads this back with an any_cast, which matches the exact type only. It must
    // therefore be stored as a shared pointer to the level type itself.
    battle.customData = level;
    Mgr& enemies = Mgr::Instance();
    enemies.levelData = level;
    return enemies;
}

// The battle goes unused because this mode's stage row is kept by its game manager. The parameter
// is there to fit the arrange signature.
BatchEnemyMgr& MainBattle(BattleLevelData&) {
    return StageBattle<MainBattleEnemyMgr>(MainGameMgr::Instance().CurStageConfig);
}

BatchEnemyMgr& DebuffBattle(BattleLevelData& battle) {
    // The 7 is both the level's id and the ID of the table's single data row, so the two must
    // change together.
    return LevelBattle<DebuffInstanceLevelConfig, DebuffInstanceBattleEnemyMgr>(
        battle, 7,
        "ID,HpRatio,AttackRatio,MidSpaceNum,SeniorSpaceNum,BoosSpaceNum,NorInterval,MidInterval,SeniorInterval,"
        "BOSSInterval,SpaceTime,TargetNum,RewardRatio,BuffNum,Name,IsInstanceLevel,LimitedSoldierId,"
        "LimitedSoldierNum\nint,float,float,int,int,int,string,string,string,string,float,int,float,int,int,int,"
        "int list,int list\n,,,,,,,,,,,,,,,,,\n7,1,1,0,0,0,0|1,,,,8,5,1,1,0,1,,\n");
}

BatchEnemyMgr& CharFragBattle(BattleLevelData&) {
    return StageBattle<CharFragInstanceBattleEnemyMgr>(CharFragInstanceGameMgr::Instance().CurStageConfig);
}

BatchEnemyMgr& ExpeditionBattle(BattleLevelData& battle) {
    // As above with 3 as the shared id. This table has its own set of columns, so the rows cannot
    // be swapped between the modes.
    return LevelBattle<ExpeditionInstanceLevelConfig, ExpeditionInstanceBattleEnemyMgr>(
        battle, 3,
        "ID,HpRatio,AttackRatio,MidSpaceNum,SeniorSpaceNum,BoosSpaceNum,NorInterval,MidInterval,SeniorInterval,"
        "BOSSInterval,SpaceTime,TargetNum,RewardBuff,PhysicalSub,RewardRatio,LimitedSoldierId,LimitedSoldierNum\n"
        "int,float,float,int,int,int,string,string,string,string,float,int,int-int map,int,int-float map,int list,"
        "int list\n,,,,,,,,,,,,,,,,\n3,1,1,0,0,0,0|1,,,,8,5,,0,,,\n");
}

const WaveHud kMain{"Main", UIMainSceneHud::Path, &MainBattle, true};
const WaveHud kDebuff{"Debuff", UIDebuffInstanceSceneHud::Path, &DebuffBattle, true};
// The one mode here without the tutorial. Its runs check that the tutorial level neither pauses
// nor starts the step.
const WaveHud kCharFrag{"CharFrag", UICharFragInstanceSceneHud::Path, &CharFragBattle, false};
const WaveHud kExpedition{"Expedition", UIExpeditionInstanceSceneHud::Path, &ExpeditionBattle, true};

/// A wave HUD over its sample template in a battle of its mode, with the early-wave
/// feature open and the tutorial step 4101 unsaved.
class WaveHudTest : public BattleScreensTest, public testing::WithParamInterface<WaveHud> {
protected:
    void SetUp() override {
        BattleScreensTest::SetUp();
        FormulaTables::Install();
        DebuffScreenSlots::Regist();
        UIDebuffInstanceSceneHud::RegistSystem("UIDebuffInstanceSceneHud");
        // A table with the single step 4101, the one that the HUD starts.
        GuideConfig::SetString(
            "ID,TutorialTP,EndTP,Type,ShowID,CustomParam,ClassName,StarID,AutoNextID,SaveID,IsSave,Delay,UnlockID\n"
            "int,int,int,int,int,string list,string,int,int,int,int,float,int\n,,,,,,,,,,,,\n"
            "4101,2,0,0,0,,,4101,0,0,1,0,0\n");
        // Names the boss 7200, which the boss bar test reads back.
        ScreenLanguages("7200,大王,大王,Vua,King,ราชา,왕\n");
        OpenEarlyWave(true);
        // Needs the battle data that the base SetUp has made, as it is dereferenced here.
        enemies = &GetParam().arrange(*Game().battleLevelData);
        enemies->TargertNum = Waves5;
        // A negative value means that nothing is counted down, so no test starts with the button
        // on offer.
        enemies->m_curCreateEnmeyLeftTime = -1;
    }
    void TearDown() override {
        // Any error logged during a test fails it, even if all its own checks passed.
        for (const auto& line : engine::Console::Lines()) EXPECT_NE(line.type, engine::LogType::Error) << line.text;
        // The managers are singletons and outlive the test. Both pointers are cleared whichever
        // mode ran.
        MainBattleEnemyMgr::Instance().curStageConfig = nullptr;
        CharFragInstanceBattleEnemyMgr::Instance().curStageConfig = nullptr;
        BattleScreensTest::TearDown();
    }
    static BattleHudCore* ShowHud() {
        // Null when the screen could not be shown or is not a wave HUD, so most tests assert the
        // result first.
        return dynamic_cast<BattleHudCore*>(UIManager::Instance().Show(GetParam().path));
    }
    static void CloseHud() { UIManager::Instance().Close(GetParam().path, false, false); }
    /// The first batch is out and the next one is `countdown` seconds away.
    void CountDown(float countdown) {
        // The batch message comes first, because the HUD ignores the countdown until one has
        // arrived.
        Waves(0);
        enemies->m_curCreateEnmeyLeftTime = countdown;
        // This step makes the offer and starts the scale tween. A test that needs the full-size
        // button steps once more.
        engine::Loop::Step(0.05);
    }
    static bool Offered(BattleHudCore* hud) {
        // The object being active is not enough: a button not on offer can be active at scale
        // zero.
        return Shown(hud->button_EnmeyPro) && hud->isCanEndCd &&
               hud->button_EnmeyPro->transform()->localScale() == engine::Vector3::one();
    }
    bool GuideStarted() const { return std::count(log.begin(), log.end(), "guide 4101") > 0; }
    // A pause is read from the game's time scale, whoever asked for it.
    static bool Paused() { return Game().GameTimeScale() == 0; }

    BatchEnemyMgr* enemies = nullptr;
};

// The mode's name becomes part of the test name, where gtest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Huds, WaveHudTest, testing::Values(kMain, kDebuff, kCharFrag, kExpedition),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(WaveHudTest, TheWaveTextsCountTheBatchesAndTheWarningNeverPilesUpItsMarks) {
    BattleHudCore* hud = ShowHud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->AllEnemyCount, Waves5);
    EXPECT_EQ(hud->text_NextwaveNum->text(), "1");
    EXPECT_EQ(hud->text_MaxwaveNum->text(), "5");
    // The last pair goes past the end: index 5 of five batches must still show 5.
    for (auto [created, shown] : {std::pair{0, "1"}, {1, "2"}, {4, "5"}, {5, "5"}}) {
        Waves(created);
        EXPECT_EQ(hud->text_NextwaveNum->text(), shown) << created;
    }
    // Read before any frame has run, so the tween has not yet added its marks.
    const std::string label = hud->text_LC_500068->text();
    for (int show = 0; show < 2; ++show) {
        // 25 steps of 0.05 s make 1.25 s, enough for the label's one-second tween to end.
        for (int i = 0; i < 25; ++i) engine::Loop::Step(0.05);
        EXPECT_EQ(hud->text_LC_500068->text(), label + "!!!") << "show " << show;
        CloseHud();
        ASSERT_EQ(ShowHud(), hud);
        EXPECT_EQ(hud->text_NextwaveNum->text(), "1") << "a new battle starts over";
    }
}

TEST_P(WaveHudTest, TheHouseBarRedrawsOnlyWhenTheHpChanges) {
    BattleHudCore* hud = ShowHud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->text_ProCurValue->text(), "100");
    // A planted text shows whether the HUD writes: it survives a frame with unchanged HP and is
    // replaced once the HP differs.
    hud->text_ProCurValue->SetText("stale");
    engine::Loop::Step(0.05);
    EXPECT_EQ(hud->text_ProCurValue->text(), "stale") << "the same HP is not written again";
    houseSide.Contr->SetHP(0);
    engine::Loop::Step(0.05);
    EXPECT_EQ(hud->text_ProCurValue->text(), "0");
    EXPECT_FLOAT_EQ(hud->image_PlayerHpPro->fillAmount(), 0);
    houseSide.Contr->SetMaxHp(400);
    houseSide.Contr->SetHP(100);
    // No frame runs after this, so the new maximum and the fill of 100 / 400 = 0.25 come from the
    // message alone.
    MsgManager::Instance().Broadcast(BattleMsg::HouseMaxHpChange);
    EXPECT_EQ(hud->text_ProMaxValue->text(), "400");
    EXPECT_FLOAT_EQ(hud->image_PlayerHpPro->fillAmount(), 0.25f);
}

TEST_P(WaveHudTest, TheSkipButtonIsOfferedWhileTheNextBatchCountsDown) {
    struct Case {
        const char* name;
        bool open, firstWaveOut;
        float countdown;
        bool offered;
    } cases[] = {
        {"feature closed", false, true, 4, false},
        {"before the first batch", true, false, 4, false},
        {"a batch is spawning", true, true, -1, false},
        {"counting down", true, true, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the show, since the HUD reads the feature's state only then.
        OpenEarlyWave(c.open);
        BattleHudCore* hud = ShowHud();
        ASSERT_TRUE(hud);
        EXPECT_EQ(hud->button_EnmeyPro->transform()->localScale(), engine::Vector3::zero());
        EXPECT_EQ(Shown(hud->button_EnmeyPro), c.open);
        // Without this message the HUD never looks at the countdown, even though it stands at 4.
        if (c.firstWaveOut) Waves(0);
        enemies->m_curCreateEnmeyLeftTime = c.countdown;
        engine::Loop::Step(0.05);  // the 0.02 s scale tween ends within the frame after
        engine::Loop::Step(0.05);
        EXPECT_EQ(Offered(hud), c.offered);
        // The warning label and the button take turns: one is visible exactly when the other is
        // offered.
        EXPECT_EQ(Shown(hud->text_LC_500068), !c.offered);
        if (c.offered) {
            // 4 of 8 seconds left fill half of the image.
            EXPECT_FLOAT_EQ(hud->image_EnmeyPro->fillAmount(), 4 / Spacing);
        }
        CloseHud();
        // The manager outlives the HUD's close, so the countdown is cleared for the next case.
        enemies->m_curCreateEnmeyLeftTime = -1;
    }

    // A tap ends the pause at once; the next batch's spawning withdraws the button.
    OpenEarlyWave(true);
    BattleHudCore* hud = ShowHud();
    CountDown(6);
    // The second step lets the scale tween reach full size, which Offered asks for.
    engine::Loop::Step(0.05);
    ASSERT_TRUE(Offered(hud));
    hud->button_EnmeyPro->onClick().Invoke();
    EXPECT_EQ(enemies->m_curCreateEnmeyLeftTime, -1) << "the enemy side skipped its pause";
    // Checked before any further frame: the click itself withdraws the offer. Only the shrinking
    // needs the step below.
    EXPECT_FALSE(hud->isCanEndCd);
    EXPECT_TRUE(Shown(hud->text_LC_500068));
    engine::Loop::Step(0.05);
    EXPECT_EQ(hud->button_EnmeyPro->transform()->localScale(), engine::Vector3::zero());
}

TEST_P(WaveHudTest, TheBossBarFollowsTheFirstBossBornUntilItDies) {
    BattleHudCore* hud = ShowHud();
    ASSERT_TRUE(hud);
    // Two bosses with the same id, so the checks compare objects and not ids.
    auto* first = Enemy(7200);
    auto* second = Enemy(7200);
    first->SetMaxHp(20000);
    first->SetHP(15000);
    // Born before the bosses, to show that the bar passes over an ordinary enemy and is still free
    // for the first boss.
    Born(Enemy(7201));
    engine::Loop::Step(0.05);
    EXPECT_FALSE(Shown(hud->recTrans_BossHp)) << "an ordinary enemy has no bar";
    Born(first);
    Born(second);
    engine::Loop::Step(0.05);
    ASSERT_TRUE(Shown(hud->recTrans_BossHp));
    EXPECT_EQ(hud->m_curBoss.get(), first);
    EXPECT_EQ(hud->text_BossName->text(), "大王");
    EXPECT_EQ(hud->text_BossProCurValue->text(), Formula::FormatNumber(15000));
    EXPECT_EQ(hud->text_BossProMaxValue->text(), Formula::FormatNumber(20000));
    // 15000 of 20000 HP.
    EXPECT_FLOAT_EQ(hud->image_BossHpPro->fillAmount(), 0.75f);

    // The death of a boss that does not own the bar must leave the bar alone.
    Die(second);
    EXPECT_EQ(hud->m_curBoss.get(), first);
    Die(first);
    engine::Loop::Step(0.05);
    EXPECT_FALSE(Shown(hud->recTrans_BossHp)) << "hidden though the second boss lives";
    EXPECT_FALSE(hud->m_curBoss);
    auto* third = Enemy(7200);
    Born(third);
    EXPECT_EQ(hud->m_curBoss.get(), third) << "only a boss born later gets the bar";
}

TEST_P(WaveHudTest, ASecondBattleStartsOverListeningOnceAndACloseLeavesNothingHooked) {
    // The driver may already have other handlers, so the HUD's own is measured against this count.
    const std::size_t drivers = GameDriver::Instance()->UpdateEventHandler.Count();
    auto hooked = [&] {
        // Births and deaths have other listeners in a battle; these two only the HUD.
        return GameDriver::Instance()->UpdateEventHandler.Count() != drivers ||
               MsgManager::Instance().Contains(BattleMsg::CreateEnemyBicth) ||
               MsgManager::Instance().Contains(BattleMsg::HouseMaxHpChange);
    };
    BattleHudCore* hud = ShowHud();
    ASSERT_TRUE(hud);
    // These three lines leave a followed boss, a running countdown and a wave text of 4 behind, so
    // the second show has something to reset.
    Born(Enemy(7200));
    CountDown(4);
    Waves(3);
    CloseHud();
    EXPECT_FALSE(hooked());
    Born(Enemy(7200));
    EXPECT_FALSE(hud->m_curBoss) << "a closed HUD follows nothing";

    ASSERT_EQ(ShowHud(), hud);
    // Called directly, so the show's steps run twice with no OnClose between them.
    hud->OnShow({});  // shown again without a close in between
    // One handler more than before, not two: the second Listen(true) returns early.
    EXPECT_EQ(GameDriver::Instance()->UpdateEventHandler.Count(), drivers + 1);
    EXPECT_EQ(hud->text_NextwaveNum->text(), "1");
    EXPECT_FALSE(hud->isCanEndCd);
    EXPECT_FALSE(hud->isCreateStart);
    EXPECT_EQ(hud->lastTime, -1);
    EXPECT_EQ(hud->m_oldBossHp, 0);
    EXPECT_EQ(hud->button_EnmeyPro->transform()->localScale(), engine::Vector3::zero());
    CloseHud();
    EXPECT_FALSE(hooked()) << "one close undoes both shows";
}

TEST_P(WaveHudTest, OnlyTheTutorialLevelsFirstOfferPausesAndOnlyItsSkipResumes) {
    const bool guide = GetParam().guide;
    // Set before the countdown, because the HUD compares the level at the moment of the first
    // offer.
    Game().battleLevelData->levelId = GuideLevel;
    BattleHudCore* hud = ShowHud();
    ASSERT_TRUE(hud);
    CountDown(4);
    EXPECT_TRUE(hud->isCanEndCd);
    EXPECT_EQ(Paused(), guide);
    EXPECT_EQ(GuideStarted(), guide);
    EXPECT_EQ(hud->isGuidEndCd, guide);
    // Calls the handler itself, without going through the button.
    hud->OnClickEnemyCDEnd();
    EXPECT_FALSE(Paused()) << "the skip ends the tutorial's pause";
    EXPECT_FALSE(hud->isGuidEndCd);

    // The step is done; a later pause is someone else's, and later skips leave it alone.
    GuideManager::Instance().SaveGuide(BattleHudCore::EarlyWaveGuide);
    CountDown(4);
    ASSERT_TRUE(hud->isCanEndCd);
    // This pause is not the tutorial's, so the skip below has to return before it would resume the
    // game.
    Game().PuseGame(true);
    hud->OnClickEnemyCDEnd();
    EXPECT_TRUE(Paused());
}

TEST_P(WaveHudTest, ATutorialPauseLeftAtTheEndOfABattleIsNotLiftedByTheNext) {
    Game().battleLevelData->levelId = GuideLevel;
    BattleHudCore* hud = ShowHud();
    ASSERT_TRUE(hud);
    CountDown(4);
    // Closed without a skip, so in the modes with the tutorial its pause is still on at this
    // point.
    CloseHud();
    EXPECT_FALSE(hud->isGuidEndCd);

    Game().battleLevelData->levelId = GuideLevel + 1;
    // Lifts the left-over pause by hand, so that the check below speaks of the new battle alone.
    Game().PuseGame(false);
    ASSERT_EQ(ShowHud(), hud);
    CountDown(4);
    EXPECT_FALSE(Paused()) << "another level never pauses";
    Game().PuseGame(true);
    // Had isGuidEndCd survived the close, this skip would lift the pause set just above.
    hud->OnClickEnemyCDEnd();
    EXPECT_TRUE(Paused());
}

}  // namespace
}  // namespace skillbutton_test
