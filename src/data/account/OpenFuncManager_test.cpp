/*
 * Tests the unlock conditions, the install pass, the pop-up flow and the saved record of
 * OpenFuncManager. The fixture answers the stage and UI queries from its own fields, so a test
 * changes `stage`, `barShowing` or `popupShowing` and the next manager call sees it. Pop-ups asked
 * for land in `shown`, and the two watched broadcasts land in `sent` in order. Most tests install
 * at stage 0 and raise the stage afterwards, so that features are still locked when the refresh
 * runs.
 */
#include "data/account/OpenFuncManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "config/FuncOpenConfig.h"
#include "config/GuideConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncGuideServices.h"
#include "data/account/GuideManager.h"
#include "data/community/CommunityManager.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"

namespace {

class OpenFuncManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Row 3 leads through 4 to the stage condition of 1, while 8 and 9 point at each other.
        // Row 7 has a type without a case. Rows 10, 11, 12, 120 and 121 share one stage condition,
        // and of these only 12 is not animated.
        FuncOpenConfig::SetString(
            "ID,Name,Type,UnlockValue,UnlockDes,IsAni,MianBtnsToggle,UnlockIcon,OrIconScale,ToIconScale,MenueName,ToBtn\n"
            "int,int,int,int,int,int,int,string,float,float,string,string\n"
            ",,,,,,,,,,,\n"
            "1,0,1,0,0,0,0,,1,1,,\n"
            "2,0,2,700,0,0,0,,1,1,,\n"
            "3,0,3,4,0,0,0,,1,1,,\n"
            "4,0,3,1,0,0,0,,1,1,,\n"
            "5,0,4,3,0,0,0,,1,1,,\n"
            "6,0,0,0,0,0,0,,1,1,,\n"
            "7,0,9,0,0,0,0,,1,1,,\n"
            "8,0,3,9,0,0,0,,1,1,,\n"
            "9,0,3,8,0,0,0,,1,1,,\n"
            "10,0,1,5,0,1,3,,1,1,,\n"
            "11,0,1,5,0,1,4,,1,1,,\n"
            "12,0,1,5,0,0,0,,1,1,,\n"
            "120,0,1,5,0,1,0,,1,1,,\n"
            "121,0,1,5,0,1,0,,1,1,,\n");
        // The guide table has headers but no rows; guides 700 and 701 are recorded by id alone.
        GuideConfig::SetString("ID,TutorialTP,EndTP,Type,ShowID,CustomParam,ClassName,StarID,AutoNextID,SaveID,IsSave,Delay,UnlockID\n"
                               "int,int,int,int,int,string list,string,int,int,int,int,float,int\n"
                               ",,,,,,,,,,,,\n");
        FuncGuideServices::CurrentStage() = [this] { return stage; };
        FuncGuideServices::IsUIShowing() = [this](const std::string& p) {
            return (p == OpenFuncManager::MainMenuBtnsPath && barShowing) || (p == OpenFuncManager::OpenFuncPath && popupShowing);
        };
        FuncGuideServices::ShowUI() = [this](const std::string& p, const FuncGuideServices::ShowArgs& a) {
            shown.push_back({p, a.empty() ? 0 : std::any_cast<int>(a[0])});
        };
        for (int msg : {BattleMsg::UnlockFunc, BattleMsg::MainMenuBtnsSwith})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* args) {
                sent.push_back({msg, args->Get<int>(0)});
            }));
        CommonData::Instance = std::make_shared<CommonData>();
        CommonData::Instance->IsHideQihuoFunc = false;
        CommonData::Instance->IsHideSuanmingFunc = false;
    }
    OpenFuncManager& M() { return OpenFuncManager::Instance(); }

    int stage = 0;
    bool barShowing = true, popupShowing = false;
    std::vector<std::pair<std::string, int>> shown;
    std::vector<std::pair<int, int>> sent;
};

TEST_F(OpenFuncManagerTest, ConditionsByKind) {
    EXPECT_TRUE(M().IsFuncOpen(0));
    EXPECT_TRUE(M().IsFuncOpen(-3));
    struct Case {
        int stage, community;
        bool guide700;
        std::vector<int> canOpen;
    };
    // The cases build on each other: guide 700 is recorded in the third and stays recorded, so 2
    // is also expected in the fourth, where `guide700` is false. At stage 1, row 1 passes because
    // 1 - 1 >= 0, and 4 and 3 pass through it. Rows 7 and 8 are asked each time and never pass.
    const Case cases[] = {
        {0, 0, false, {6}},
        {1, 0, false, {1, 3, 4, 6}},
        {0, 2, true, {2, 6}},
        {0, 3, false, {2, 5, 6}},
    };
    for (const Case& c : cases) {
        stage = c.stage;
        CommunityManager::Instance().SwitchToCloudData();
        CommunityManager::Instance().LocalData()->CommunityLevel = c.community;
        if (c.guide700) GuideManager::Instance().SaveGuide(700);
        std::vector<int> got;
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8}) if (M().IsCanUlock(id)) got.push_back(id);
        EXPECT_EQ(got, c.canOpen) << "stage " << c.stage << " community " << c.community;
    }
    EXPECT_TRUE(Logged("FuncOpenConfig chain loops at ID:8"));
}

TEST_F(OpenFuncManagerTest, InstallOpensMetConditionsSilentlyAndRefreshesOnSaveGuide) {
    stage = 1;
    M().Install();
    EXPECT_TRUE(M().IsFuncOpen(1));
    EXPECT_TRUE(M().IsFuncOpen(6));
    EXPECT_FALSE(M().IsFuncOpen(2));
    EXPECT_TRUE(sent.empty());
    // Recording the guide is enough to open 2, through the handler registered by the install. Rows
    // 1, 3, 4 and 6 left `LockFunc` during the install, so 2 is the only opening broadcast.
    GuideManager::Instance().SaveGuide(700);
    EXPECT_TRUE(M().IsFuncOpen(2));
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{BattleMsg::UnlockFunc, 2}}));
    M().Uninstall();
    GuideManager::Instance().SaveGuide(701);
    EXPECT_TRUE(M().LockFunc.empty());
}

TEST_F(OpenFuncManagerTest, FirstAnimatedFeatureGetsThePopupTheOthersOpenAtOnce) {
    M().Install();
    // Stage 6 meets the value 5 of five rows at once. `LockFunc` keeps table order, so 10 is the
    // first animated one and is parked; 11, 120 and 121 are animated too but open without a pop-up
    // while it waits.
    stage = 6;
    M().RefrshFuncOpen();
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{OpenFuncManager::OpenFuncPath, 10}}));
    EXPECT_EQ(M().mCurRefreshID, 10);
    EXPECT_FALSE(M().IsFuncOpen(10));
    for (int id : {11, 12, 120, 121}) EXPECT_TRUE(M().IsFuncOpen(id)) << id;
    EXPECT_NE(std::find(sent.begin(), sent.end(), std::pair<int, int>{BattleMsg::MainMenuBtnsSwith, 3}), sent.end());

    M().UnlockFuncID(10);
    EXPECT_EQ(M().mCurRefreshID, 0);
    EXPECT_TRUE(M().IsFuncOpen(10));
    EXPECT_TRUE(M().LockFunc.empty() || std::find(M().LockFunc.begin(), M().LockFunc.end(), 10) == M().LockFunc.end());
    EXPECT_EQ(sent.back(), (std::pair<int, int>{BattleMsg::UnlockFunc, 10}));
}

TEST_F(OpenFuncManagerTest, HiddenBarDefersTheFeatureUntilTheMainMenuAsks) {
    M().Install();
    barShowing = false;
    stage = 6;
    M().RefrshFuncOpen();
    EXPECT_FALSE(M().IsFuncOpen(10));
    EXPECT_EQ(M().ShowAniPaneID, 10);
    EXPECT_TRUE(shown.empty());

    barShowing = true;
    bool ended = false;
    // The request shows the pop-up but leaves 10 locked, and the end action is only stored, so the
    // test calls it by hand.
    M().OpenPanel(M().ShowAniPaneID, [&] { ended = true; });
    EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{{OpenFuncManager::OpenFuncPath, 10}}));
    EXPECT_FALSE(M().IsFuncOpen(10));
    M().OpenFuncEndCallBack();
    EXPECT_TRUE(ended);
}

TEST_F(OpenFuncManagerTest, UnlockingRecordsTheFeatureAndKeepsThePopupOfAnother) {
    M().Install();
    stage = 6;
    M().RefrshFuncOpen();
    ASSERT_EQ(M().mCurRefreshID, 10);
    const std::vector<int> before = M().LocalData()->UnlockFuncList;
    // The refresh has already opened 11, so this call appends a second entry for it; membership,
    // which is what counts, does not change.
    M().UnlockFuncID(11);
    EXPECT_EQ(M().mCurRefreshID, 10) << "another feature opening keeps the pop-up's own";
    ASSERT_EQ(M().LocalData()->UnlockFuncList.size(), before.size() + 1);
    EXPECT_EQ(M().LocalData()->UnlockFuncList.back(), 11);

    // Marked changed: the next write of the record goes to its file.
    const std::string file = tempDir + "/persistent/LocalData/OpenFuncLocalData.bin";
    // With the file removed first, finding it again proves that this `SaveImmit` wrote it. After
    // the second removal nothing has changed in the record, so no file may appear.
    std::filesystem::remove(file);
    M().LocalData()->SaveImmit();
    EXPECT_TRUE(std::filesystem::exists(file));
    std::filesystem::remove(file);
    M().LocalData()->SaveImmit();
    EXPECT_FALSE(std::filesystem::exists(file)) << "written once per change";
}

// Listeners that stop after the first `UnlockFunc` must only ever hear a real opening.
TEST_F(OpenFuncManagerTest, APendingPopupIsAnnouncedWithoutUnlockFunc) {
    M().Install();
    std::vector<int> pending;
    M().UnlockFuncPending.Add([&](int id) { pending.push_back(id); });
    popupShowing = true;
    // The menu bar counts as showing by default, so both overloads get as far as the visible
    // pop-up and only signal the id, without asking for another panel.
    M().OpenPanel(10);
    M().OpenPanel(11, [] {});
    EXPECT_EQ(pending, (std::vector<int>{10, 11}));
    for (const auto& [msg, id] : sent) EXPECT_NE(msg, BattleMsg::UnlockFunc) << id;
    EXPECT_FALSE(M().IsFuncOpen(10));
}

TEST_F(OpenFuncManagerTest, OnlyTheTwoMiniGamesCanBeSwitchedOff) {
    EXPECT_FALSE(M().CheckHideOpenFunc(10));
    CommonData::Instance->IsHideSuanmingFunc = true;
    EXPECT_TRUE(M().CheckHideOpenFunc(121));
    EXPECT_FALSE(M().CheckHideOpenFunc(120));
    CommonData::Instance->IsHideQihuoFunc = true;
    EXPECT_TRUE(M().CheckHideOpenFunc(120));

    // A switched-off animated feature opens silently.
    M().Install();
    // The switch is checked before anything else in `OpenPanel`, so the feature opens without
    // reaching the menu or pop-up checks.
    M().OpenPanel(120);
    EXPECT_TRUE(M().IsFuncOpen(120));
    EXPECT_TRUE(shown.empty());
}

}  // namespace
