/*
 * Runs the debuff HUD against a one-row level config and the mode's real enemy manager, with a
 * probe in place of the buff-list pop-up. The fixture sets up the battle, the config and the
 * unlocked features before a test shows the HUD. The tests then drive it through wave messages,
 * button clicks and loop steps, and read its labels, fill and reports. State kept in singletons is
 * set again for each test.
 */
#include "screens/battle/debuff/UIDebuffInstanceSceneHud.h"

#include <gtest/gtest.h>

#include "battle/characters/CharacterActionControl.h"
#include "battle/characters/CharacterRefs.h"
#include "battle/modes/debuff/DebuffInstanceBattleEnemyMgr.h"
#include "config/DebuffInstanceLevelConfig.h"
#include "screens/battle/BattleScreensTestKit.h"
#include "screens/battle/UISetIGM.h"
#include "screens/battle/debuff/DebuffScreenSlots.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/testing/BareTemplates.h"
#include "ui/testing/OpenedScreenProbe.h"

namespace skillbutton_test {
namespace {

/// The pop-ups the HUD opens, written down as the path and its arguments.
struct PathAndArgs {
    // Writes the arguments after the path in their order, as in "path 7 true" for an int and a
    // bool. An argument of another type leaves no trace in the line.
    std::string operator()(const std::string& path, const NuvoFramework::UI::Base::ShowArgs& args) const {
        std::string line = path;
        for (const std::any& a : args) {
            if (const int* i = std::any_cast<int>(&a)) line += " " + std::to_string(*i);
            if (const bool* b = std::any_cast<bool>(&a)) line += *b ? " true" : " false";
        }
        return line;
    }
};
using OpenedScreen = OpenedScreenProbe<PathAndArgs>;

/// The debuff HUD over its sample template, fighting level 7 of five waves eight seconds
/// apart, with the early-wave feature open and the station owning a prop.
class DebuffHudTest : public BattleScreensTest {
protected:
    static constexpr int Level = 7;

    void SetUp() override {
        BattleScreensTest::SetUp();
        // The probe writes through a static pointer into this fixture's vector, so TearDown clears
        // it before the vector is destroyed.
        OpenedScreen::lines = &opened;
        DebuffScreenSlots::Regist();
        UIClassRegistry::Add<OpenedScreen>("", "OpenedScreen");
        UIDebuffInstanceSceneHud::RegistSystem("UIDebuffInstanceSceneHud");
        for (const char* p : {UIDebuffInstanceSceneHud::DebuffListPath}) {
            StandInTemplate(p);
            // Binds the pop-up's path to the probe class, so opening the list records a line
            // instead of building the real screen.
            UIManager::Instance().RegistFunctionCallFun(p, "OpenedScreen");
        }
        // The text holds a row of names, a row of types, a blank row and then the data. Level 7
        // gets a SpaceTime of 8 and a TargetNum of 5, the numbers behind the fill and the wave
        // labels checked below.
        DebuffInstanceLevelConfig::SetString(
            "ID,HpRatio,AttackRatio,MidSpaceNum,SeniorSpaceNum,BoosSpaceNum,NorInterval,MidInterval,SeniorInterval,"
            "BOSSInterval,SpaceTime,TargetNum,RewardRatio,BuffNum,Name,IsInstanceLevel,LimitedSoldierId,"
            "LimitedSoldierNum\nint,float,float,int,int,int,string,string,string,string,float,int,float,int,int,int,"
            "int list,int list\n,,,,,,,,,,,,,,,,,\n7,1,1,0,0,0,0|1,,,,8,5,1,1,0,1,,\n");
        auto level = std::make_shared<DebuffInstanceLevelData>();
        level->id = Level;
        Game().battleLevelData->levelId = Level;
        Game().battleLevelData->customData = level;
        Game().CurBattleType = BattleTP::DebuffInstance;
        auto& funcs = OpenFuncManager::Instance().LocalData()->UnlockFuncList;
        funcs.clear();
        funcs.push_back(112);
        RecyclingManager::Instance().Data().PropLevelDic[11] = 1;
        // The enemy manager outlives a test, so a countdown left by an earlier one is overwritten
        // here.
        DebuffInstanceBattleEnemyMgr::Instance().m_curCreateEnmeyLeftTime = -1;
    }
    void TearDown() override {
        OpenedScreen::lines = nullptr;
        RecyclingManager::Instance().Data().PropLevelDic.clear();
        BattleScreensTest::TearDown();
    }
    static UIDebuffInstanceSceneHud* ShowHud() { return Show<UIDebuffInstanceSceneHud>(); }

    std::vector<std::string> opened;
};

TEST_F(DebuffHudTest, CountsTheLevelsWavesAndShowsTheSettingsButton) {
    UIDebuffInstanceSceneHud* hud = ShowHud();
    ASSERT_TRUE(hud);
    EXPECT_EQ(hud->levelData->id, Level);
    EXPECT_EQ(hud->text_MaxwaveNum->text(), "5");
    EXPECT_TRUE(Shown(hud->button_Setting)) << "in every level, the first ones too";
    // The label names the wave to come, one more than those created, and stops at the total: 3
    // created show 4, while 4 and 5 created both show 5.
    for (auto [created, shown] : {std::pair{0, "1"}, {3, "4"}, {4, "5"}, {5, "5"}}) {
        Waves(created);
        EXPECT_EQ(hud->text_NextwaveNum->text(), shown) << created;
    }
    houseSide.Contr->SetHP(25);
    // The label is read only after a step of the loop, which gives the HUD a frame to take up the
    // new health.
    engine::Loop::Step(0.05);
    EXPECT_EQ(hud->text_ProCurValue->text(), "25");

    hud->OnClickSetting();
    auto* menu = dynamic_cast<UISetIGM*>(UIManager::Instance().GetUIByName(UIDebuffInstanceSceneHud::SettingPath));
    EXPECT_TRUE(menu && menu->IsShowing()) << "the battle's pause menu";
}

// Clicking through the button's event also checks that OnAwake attached the handler. The 7 comes
// from the battle's levelId and the true marks the list as opened in battle.
TEST_F(DebuffHudTest, TheDebuffListOpensWithTheLevelAsInBattle) {
    UIDebuffInstanceSceneHud* hud = ShowHud();
    ASSERT_TRUE(hud && hud->button_DebuffList);
    hud->button_DebuffList->onClick().Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{std::string(UIDebuffInstanceSceneHud::DebuffListPath) + " 7 true"});
}

TEST_F(DebuffHudTest, TheEarlyWaveTapEndsThisModesCountdownAndReportsNothing) {
    auto& enemies = DebuffInstanceBattleEnemyMgr::Instance();
    UIDebuffInstanceSceneHud* hud = ShowHud();
    ASSERT_TRUE(hud);
    Waves(0);
    enemies.m_curCreateEnmeyLeftTime = 4;
    engine::Loop::Step(0.05);
    EXPECT_TRUE(hud->isCanEndCd);
    // 4 seconds left of a spacing of 8 fill half of the image, which ties together the manager's
    // countdown and the config row.
    EXPECT_FLOAT_EQ(hud->image_EnmeyPro->fillAmount(), 0.5f);
    hud->OnClickEnemyCDEnd();
    // The tap withdraws the offer at once, without another step of the loop.
    EXPECT_FALSE(hud->isCanEndCd);
    EXPECT_TRUE(dots.empty());
}

TEST_F(DebuffHudTest, KillsDropNoPropsAndShowingAgainLeavesOneSetOfHandlers) {
    UIDebuffInstanceSceneHud* hud = ShowHud();
    ASSERT_TRUE(hud);
    auto* enemy = engine::SceneObject::Create("Enemy")->AddComponent<CharacterActionControl>();
    // With a drop probability of 1 luck plays no part, so a missing prop node means that this mode
    // drops none.
    CommonData::Instance->EnemyDiePropProb = 1;
    Send(BattleMsg::EnemyDie, CharacterRefs::Arg(enemy));
    EXPECT_FALSE(hud->RootAniTrans()->Find("_PropBuff"));

    Close<UIDebuffInstanceSceneHud>();
    ASSERT_EQ(ShowHud(), hud);
    // If a repeated show added a second set of handlers, the single close below would leave one
    // behind and the Contains checks would find it.
    hud->OnShow({});  // a second show without a close in between
    Close<UIDebuffInstanceSceneHud>();
    // Births and deaths have other listeners in a battle; these two only the HUD.
    for (int msg : {BattleMsg::CreateEnemyBicth, BattleMsg::HouseMaxHpChange})
        EXPECT_FALSE(MsgManager::Instance().Contains(msg)) << msg;
    // An open HUD would show 3 for two created waves; the 1 is what the last show left.
    Waves(2);
    EXPECT_EQ(hud->text_NextwaveNum->text(), "1") << "a closed HUD follows nothing";
}

}  // namespace
}  // namespace skillbutton_test
