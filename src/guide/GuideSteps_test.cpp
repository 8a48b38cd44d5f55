/*
 * Tests the skill button paths, the waiting guide steps and the service functions that the guide
 * calls. The fixture registers screens and services, loads a small step table and installs the
 * managers. Tests then start a guide by id, advance it in fixed steps of 0.1 seconds with
 * Loop::Step, and read IsInGuide to see whether the step has ended.
 */
#include <gtest/gtest.h>

#include "battle/sides/ABBattlePlayerMgr.h"
#include "battle/sides/BattlePlayerManager.h"
#include "config/GuideConfig.h"
#include "data/battledata/EquipmentAction.h"
#include "engine/core/SceneObject.h"
#include "guide/GuideStep_EquipTypeConstant.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/GuideManager.h"
#include "data/account/OpenFuncManager.h"
#include "engine/core/Loop.h"
#include "engine/testing/CommaDecimalLocale.h"
#include "engine/core/Time.h"
#include "battle/characters/PlayerContr.h"
#include "guide/GuideServiceSlots.h"
#include "guide/GuideSkillButton.h"
#include "screens/menu/MenuScreenSlots.h"
#include "ui/popups/UINetLoading.h"
#include "ui/core/UIManager.h"
#include "ui/core/UiComponents.h"
#include "ui/core/UiScreenSlots.h"
#include "ui/testing/UiTestBase.h"
#include "framework/TimeTools.h"
#include "config/FormulaTables.h"
#include "resources/RsLoadManager.h"

namespace {

TEST(GuideSkillButtonTest, PathsFollowTheBattleMode) {
    struct Case {
        BattleTP mode;
        const char* screen;
        const char* path;
    };
    // The first four rows each have a case of their own in For; the last two have none and so
    // check the defaults.
    const Case cases[] = {
        {BattleTP::DebuffInstance, "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceScene", "_ScrollView/Content/ExCom_Skill (2)"},
        {BattleTP::ExpeditionInstance, "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceScene", "_ScrollView/Content/_Skill (2)"},
        {BattleTP::Miner, "Prefabs/UI/Miner/Canvas_MinerScene", "_ScrollView/Content/ExCom_MinerSceneSkill (2)"},
        {BattleTP::CharFragInstance, "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceScene",
         "_ScrollView/Content/ExCom_CharFragInstanceSceneSkill (2)"},
        {BattleTP::MainBattle, "Prefabs/UI/MainBattle/Canvas_MainScene", "_ScrollView/Content/ExCom_Skill (2)"},
        {BattleTP::SkillPreview, "Prefabs/UI/MainBattle/Canvas_MainScene", "_ScrollView/Content/ExCom_Skill (2)"},
    };
    for (const Case& c : cases) {
        const auto t = GuideSkillButton::For(c.mode, 2);
        EXPECT_EQ(t.screen, c.screen);
        EXPECT_EQ(t.path, c.path);
    }
}

class GuideStepTest : public UiTestBase {
protected:
    // Registrations come first, then the tables, then UIManager and GuideManager, so that both
    // managers are installed with their screens, services and data in place.
    void SetUp() override {
        UiTestBase::SetUp();
        UiComponents::Register();
        UiScreenSlots::Regist();
        MenuScreenSlots::Regist();
        GuideServiceSlots::Regist();
        TimeTools::Instance();
        FormulaTables::Install();
        // Three heading lines (names, types, a blank row) come before the data. The two steps
        // share a class and differ in their ids and their wait: 2 seconds for 60, 0.5 for 61.
        GuideConfig::SetString(
            "ID,TutorialTP,EndTP,Type,ShowID,CustomParam,ClassName,StarID,AutoNextID,SaveID,IsSave,Delay,UnlockID\n"
            "int,int,int,int,int,string list,string,int,int,int,int,float,int\n"
            ",,,,,,,,,,,,\n"
            "60,2,0,3,0,2,GuideStep_WaitForNoPopup,60,0,0,1,0,0\n"
            "61,2,0,3,0,0.5,GuideStep_WaitForNoPopup,61,0,0,1,0,0\n");
        UIManager& m = UIManager::Instance();
        m.LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Get(path); };
        m.Install();
        GuideManager::Instance().Install();
    }
};

TEST_F(GuideStepTest, UnlockTextsNameTheirStageAsTheMainLevelsDo) {
    // An assertion that stops the test, because the next line calls the function and an empty one
    // could not be called.
    ASSERT_TRUE(FuncGuideServices::LevelStageName());
    // This and the text below fit one reading of the id: the hundreds digit plus one, then the
    // last two digits. So 100302 gives 4-2 and 100003 gives 1-3.
    EXPECT_EQ(FuncGuideServices::LevelStageName()(100302), "4-2");
    // Feature 123 opens after stage 100003.
    EXPECT_NE(OpenFuncManager::Instance().OpenFuncUnlockDes(123).find("1-3"), std::string::npos);
}

// Covers two ways of failing to open a screen: a direct call with an unknown path, and a waiting
// step whose mask has no resource. Both must log and carry on.
TEST_F(GuideStepTest, AScreenTheGuideCannotBuildIsLoggedNotThrownAtItsCaller) {
    ASSERT_TRUE(FuncGuideServices::ShowUI());
    EXPECT_NO_THROW(FuncGuideServices::ShowUI()("Prefabs/UI/No/Canvas_Such", {}));
    EXPECT_TRUE(Logged("GuideManager: cannot open Prefabs/UI/No/Canvas_Such"));

    // A step waiting behind a click mask that cannot be built logs it once and waits on.
    GuideConfig::SetString(
        "ID,TutorialTP,EndTP,Type,ShowID,CustomParam,ClassName,StarID,AutoNextID,SaveID,IsSave,Delay,UnlockID\n"
        "int,int,int,int,int,string list,string,int,int,int,int,float,int\n,,,,,,,,,,,,\n"
        "62,2,0,3,0,Test/Canvas_Awaited;true,GuideStep_WaitForUIShow,62,0,0,1,0,0\n");
    // The fixture has already installed the manager with its own table, so the replacement table
    // is parsed and the manager installed again before guide 62 starts.
    GuideConfig::SetValue();
    GuideManager::Instance().Install();
    UIManager& m = UIManager::Instance();
    // A copy of the loader, held by value in the lambda below. It has to be taken before the
    // member is overwritten, and it still serves each path but the mask's.
    const auto load = m.LoadResourceFunc;
    m.LoadResourceFunc = [load](const std::string& path) {
        return path == GuideManager::ClickMaskPath ? nullptr : load(path);
    };
    // Drops the lines logged so far, so that the count below covers guide 62 alone.
    engine::Console::ClearLines();
    EXPECT_NO_THROW({
        GuideManager::Instance().StartGuide(62);
        for (int i = 0; i < 3; ++i) engine::Loop::Step(0.1);
    });
    EXPECT_EQ(LinesWith(std::string("GuideStep_WaitForUIShow: cannot open ") + GuideManager::ClickMaskPath).size(), 1u);
    EXPECT_TRUE(GuideManager::Instance().IsInGuide) << "the step still waits for its screen";
}

// Traces the timer of a 2 second wait through a pop-up and a pause. The 1.5 seconds gathered first
// must be lost: if the pop-up merely paused the count, the later 1.9 seconds would end the guide
// too early.
TEST_F(GuideStepTest, WaitForNoPopupCountsScaledTimeWithoutAPopup) {
    GuideManager& g = GuideManager::Instance();
    g.StartGuide(60);
    ASSERT_TRUE(g.IsInGuide);
    for (int i = 0; i < 15; ++i) engine::Loop::Step(0.1);
    UIManager::Instance().Show(UINetLoading::Path, {500439, 530081});
    for (int i = 0; i < 30; ++i) engine::Loop::Step(0.1);
    EXPECT_TRUE(g.IsInGuide) << "a pop-up holds the wait";
    UIManager::Instance().Close(UINetLoading::Path);
    // With a time scale of 0 the scaled delta is 0, so 30 more steps add nothing to the timer.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 30; ++i) engine::Loop::Step(0.1);
    EXPECT_TRUE(g.IsInGuide) << "a paused game does not count";
    engine::Time::SetTimeScale(1);
    // 19 steps make 1.9 seconds, just short of 2; three more make 2.2 and end the step. The margin
    // on both sides keeps float rounding from deciding the result.
    for (int i = 0; i < 19; ++i) engine::Loop::Step(0.1);
    EXPECT_TRUE(g.IsInGuide);
    for (int i = 0; i < 3; ++i) engine::Loop::Step(0.1);
    EXPECT_FALSE(g.IsInGuide);
    EXPECT_TRUE(g.IsSaveGuide(60));
}

// A parser that followed the locale would stop at the "." and read 0, ending the step almost at
// once. Still being in the guide after 0.3 seconds rules that out, and the end by 0.7 shows the
// value was read as 0.5.
TEST_F(GuideStepTest, WaitForNoPopupReadsItsSecondsUnderACommaDecimalLocale) {
    engine::testing::CommaDecimalLocale comma;
    // Without an active comma locale the test would prove nothing, so it is skipped with the
    // reason.
    if (!comma.active()) GTEST_SKIP() << comma.why();
    GuideManager& g = GuideManager::Instance();
    g.StartGuide(61);
    ASSERT_TRUE(g.IsInGuide);
    for (int i = 0; i < 3; ++i) engine::Loop::Step(0.1);
    EXPECT_TRUE(g.IsInGuide) << "0.5 is half a second, not 0";
    for (int i = 0; i < 4; ++i) engine::Loop::Step(0.1);
    EXPECT_FALSE(g.IsInGuide);
}

// Covers the check that EquipTypeConstant calls on a press: a role whose action has not started,
// one whose action has, one without an action, and an id that is not in the battle. Only the
// second may give true.
TEST_F(GuideStepTest, TheConstantEquipmentStepAsksWhetherThatRolesEquipmentSkillRuns) {
    struct Side : ABBattlePlayerMgr {} side;
    const auto role = [&](int id, std::shared_ptr<EquipmentAction> action) {
        auto* r = engine::SceneObject::Create("Role")->AddComponent<PlayerContr>();
        r->ID = id;
        r->equipAction = std::move(action);
        side.PlayerList.emplace_back(r);
    };
    auto started = std::make_shared<EquipmentAction>();
    started->m_isStart = true;
    role(1004, std::make_shared<EquipmentAction>());
    role(1005, started);
    role(1006, nullptr);
    const auto& running = GuideStep_EquipTypeConstant::EquipSkillRunning();
    ASSERT_TRUE(running);
    // CurBattlePlayerMgr is not set yet, so even the id of the role with the started action must
    // give false.
    EXPECT_FALSE(running(1005)) << "no battle";
    BattlePlayerManager::Instance().CurBattlePlayerMgr = &side;
    const std::pair<int, bool> cases[] = {{1004, false}, {1005, true}, {1006, false}, {1001, false}};
    for (const auto& [id, expected] : cases) EXPECT_EQ(running(id), expected) << id;
    // The manager outlives this test while side is a local, so the pointer must be cleared before
    // side is destroyed.
    BattlePlayerManager::Instance().CurBattlePlayerMgr = nullptr;
}

}  // namespace
