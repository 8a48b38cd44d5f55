/*
 * Drives guides through picking, starting, ending, chaining and recording against two small config
 * tables given as strings. The fixture swaps the UI services for lambdas that fill `panels` and
 * `ui`, and `saves` counts the SaveGuide broadcasts, so a test calls GuideManager directly and
 * then reads what it asked for. The tables must be set before OpenFuncManager is installed,
 * because its install walks the feature rows.
 */
#include "data/account/GuideManager.h"

#include <gtest/gtest.h>

#include "config/FuncOpenConfig.h"
#include "config/GuideConfig.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/OpenFuncManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/SdkStatisticManager.h"

namespace {

class GuideManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TimeTools::Instance();
        // Type 9 has no case in `IsCanUlock` and counts as not met, so 50 and 51 stay locked
        // through every refresh until a test calls `UnlockFuncID`.
        FuncOpenConfig::SetString(
            "ID,Name,Type,UnlockValue,UnlockDes,IsAni,MianBtnsToggle,UnlockIcon,OrIconScale,ToIconScale,MenueName,ToBtn\n"
            "int,int,int,int,int,int,int,string,float,float,string,string\n"
            ",,,,,,,,,,,\n"
            "50,0,9,0,0,0,0,,1,1,,\n"
            "51,0,9,0,0,0,0,,1,1,,\n");
        // Group 1: a hint gated by 51, a recorded guide gated by 50, then a plain one.
        // Group 2: a chain 20 -> 21 (delayed). 1525 with its two possible follow-ups.
        GuideConfig::SetString(
            "ID,TutorialTP,EndTP,Type,ShowID,CustomParam,ClassName,StarID,AutoNextID,SaveID,IsSave,Delay,UnlockID\n"
            "int,int,int,int,int,string list,string,int,int,int,int,float,int\n"
            ",,,,,,,,,,,,\n"
            "10,1,0,9,0,,,110,0,0,0,0,51\n"
            "11,1,3,9,0,,,111,0,0,1,0,50\n"
            "12,1,0,9,0,,,112,0,0,1,0,0\n"
            "20,2,0,0,0,,,20,21,0,1,0,0\n"
            "21,2,0,0,0,,,21,0,0,1,1.5,0\n"
            "30,4,0,0,0,,,30,0,12,1,0,0\n"
            "1525,2,0,0,0,,,1525,1530,0,1,0,0\n"
            "1530,2,0,0,0,,,1530,0,0,1,0,0\n"
            "1401,2,0,0,0,,,1401,0,0,1,0,0\n"
            "1532,2,0,0,0,,,1532,0,0,1,0,0\n"
            "40,5,0,3,0,,NoSuchStep,40,0,0,1,0,0\n");
        FuncGuideServices::GuideShowPanel() = [this](int id) { panels.push_back(id); };
        FuncGuideServices::ShowUI() = [this](const std::string& p, const FuncGuideServices::ShowArgs&) { ui.push_back("+" + p); };
        FuncGuideServices::CloseUI() = [this](const std::string& p) { ui.push_back("-" + p); };
        MsgManager::Instance().Register(BattleMsg::SaveGuide, MsgManager::MsgDelegate::Make([this](MsgArgs*) { ++saves; }));
        OpenFuncManager::Instance().Install();
        G().Install();
    }
    GuideManager& G() { return GuideManager::Instance(); }

    std::vector<int> panels;
    std::vector<std::string> ui;
    int saves = 0;
};

TEST_F(GuideManagerTest, CheckGuideWalksTheGroup) {
    int ends = 0;
    G().checkGuideEndCallBack = [&] { ++ends; };
    EXPECT_EQ(G().CheckGuide(1), 110) << "a hint while its feature is closed, by StarID";
    EXPECT_EQ(G().CheckGuide(1, true), -1) << "no hint in a follow-up; the closed gate stops the walk";
    EXPECT_EQ(ends, 0);

    // Opening 51 retires the hint of row 10, and opening 50 lets the walk reach row 11. That row
    // is recorded without being returned, so the answer is 112, the StarID of row 12.
    OpenFuncManager::Instance().UnlockFuncID(51);
    OpenFuncManager::Instance().UnlockFuncID(50);
    EXPECT_EQ(G().CheckGuide(1), 112) << "EndTP 3 records 11 once its gate is open";
    EXPECT_TRUE(G().IsSaveGuide(11));
    G().SaveGuide(12);
    EXPECT_EQ(G().CheckGuide(1), -1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(G().CheckGuide(99), -1);
}

TEST_F(GuideManagerTest, ASaveIdCountsForIsSaveGuideButNotForCheckGuide) {
    // Row 30 names 12 as its SaveID, so recording 12 alone makes `IsSaveGuide(30)` true, while
    // `CheckGuide` still offers 30.
    G().SaveGuide(12);
    EXPECT_TRUE(G().IsSaveGuide(30));
    EXPECT_EQ(G().CheckGuide(4), 30);
    const int before = saves;
    G().SaveGuide(12);
    EXPECT_EQ(saves, before) << "recording twice broadcasts nothing";
}

TEST_F(GuideManagerTest, StartWhileRunningIsIgnoredAndItsEndActionDropped) {
    bool firstEnded = false, secondEnded = false;
    G().StartGuide(1530, [&] { firstEnded = true; });
    G().StartGuide(1401, [&] { secondEnded = true; });
    EXPECT_EQ(panels, (std::vector<int>{1530}));
    G().EndGuide(1530);
    EXPECT_TRUE(firstEnded);
    EXPECT_FALSE(secondEnded);
    EXPECT_TRUE(Logged("GuideStartID:1530"));
}

TEST_F(GuideManagerTest, AfterGuide1525TheNextDependsOn1532) {
    G().StartGuide(1525);
    G().EndGuide(1525);
    EXPECT_EQ(panels.back(), 1530);
    // A start is ignored while another guide runs, so 1530 must end before 1525 can start again.
    // With 1532 recorded, the follow-up is 1401 instead of the AutoNextID 1530.
    G().EndGuide(1530);
    G().SaveGuide(1532);
    G().StartGuide(1525);
    G().EndGuide(1525);
    EXPECT_EQ(panels.back(), 1401);
}

TEST_F(GuideManagerTest, ADelayedFollowUpWaitsBehindTheClickMaskInUnscaledTime) {
    bool chainEnded = false;
    G().StartGuide(20, [&] { chainEnded = true; });
    G().EndGuide(20);
    EXPECT_TRUE(G().IsSaveGuide(20));
    EXPECT_EQ(ui, (std::vector<std::string>{"+" + std::string(GuideManager::ClickMaskPath)}));
    // At time scale 0 a wait in scaled time would never finish. Row 21 has a delay of 1.5: ten
    // steps of 0.1 make 1.0, too early, and six more make 1.6, so the follow-up appears.
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) engine::Loop::Step(0.1);
    EXPECT_EQ(panels, (std::vector<int>{20}));
    for (int i = 0; i < 6; ++i) engine::Loop::Step(0.1);
    EXPECT_EQ(panels, (std::vector<int>{20, 21}));
    EXPECT_EQ(ui.back(), "-" + std::string(GuideManager::ClickMaskPath));
    G().EndGuide(21);
    EXPECT_TRUE(chainEnded);
}

TEST_F(GuideManagerTest, UnknownStepClassEndsTheGuideAtOnce) {
    // No step is registered as NoSuchStep, so `GuideStep::Create` returns null and the guide ends
    // inside `StartGuide`; it is still recorded.
    G().StartGuide(40);
    EXPECT_FALSE(G().IsInGuide);
    EXPECT_TRUE(G().IsSaveGuide(40));
}

TEST_F(GuideManagerTest, EveryEndedGuideSendsItsTutorialStep) {
    std::vector<std::string> dots;
    SdkStatisticManager::Instance().DOTEventHandler.Add(
        [&dots](const std::string& key, const std::string& value, const std::string&) { dots.push_back(key + " " + value); });
    G().EndGuide(12);
    G().StartGuide(40);  // a step class that does not exist ends at once
    G().EndGuide(777);   // no row at all
    EXPECT_EQ(dots, (std::vector<std::string>{"TutorialStep {\"velmora_arg0\":12}", "TutorialStep {\"velmora_arg0\":40}",
                                              "TutorialStep {\"velmora_arg0\":777}"}));
}

TEST_F(GuideManagerTest, UpVersionRecordsTheGuidesBeforeTheBoundary) {
    struct Case {
        std::vector<int> open;
        std::string log;
        std::vector<int> done;
    };
    // The logged id is where the pass stops. With nothing open that is 10. With 51 open it passes
    // 10, which has IsSave 0 and is not recorded, and stops at 11, gated by 50. With both open it
    // gets to the last row, 40, which is not recorded itself.
    const Case cases[] = {
        {{}, "GuidEndID:10", {}},
        {{51}, "GuidEndID:11", {}},
        {{51, 50}, "GuidEndID:40", {11, 12, 20, 21, 30, 1525, 1530, 1401, 1532}},
    };
    for (const Case& c : cases) {
        // Records outlive a case, so both lists are emptied to begin each one with nothing
        // recorded and both gates closed.
        if (G().LocalData()) G().LocalData()->SaveTutorialID.clear();
        if (OpenFuncManager::Instance().LocalData()) OpenFuncManager::Instance().LocalData()->UnlockFuncList.clear();
        for (int f : c.open) OpenFuncManager::Instance().UnlockFuncID(f);
        G().UpVersion();
        EXPECT_TRUE(Logged(c.log)) << c.log;
        std::vector<int> done = G().LocalData() ? G().LocalData()->SaveTutorialID : std::vector<int>{};
        EXPECT_EQ(done, c.done) << c.log;
    }
}

}  // namespace
