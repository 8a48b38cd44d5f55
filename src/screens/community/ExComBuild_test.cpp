/*
 * Runs the building widget inside a community scene: the tests set levels in the record, show the
 * scene, tap buildings and let time pass with Play. They then read the widget's public nodes and
 * ask which screens are showing. The first two tests cover drawing and listening, the next two the
 * celebration and its interruption, and the last two a locked tap and the screens that built
 * buildings open.
 */
#include "screens/community/ExComBuild.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/testing/SampleData.h"
#include "framework/Formula.h"
#include "screens/community/SceneCommunityTest.h"
#include "screens/community/UIBuild_TempleFair.h"
#include "screens/community/UIBuild_Trap.h"
#include "screens/community/UIUnlockSpaceBuild.h"
#include "ui/widgets/ExComHitMessage.h"

namespace {

class ExComBuildTest : public SceneCommunityTest {
protected:
    static bool Shown(const engine::Ref<engine::UiRect>& r) { return r && r->gameObject()->IsActiveSelf(); }
    static bool Shown(const engine::Ref<engine::Text>& t) { return t && t->gameObject()->IsActiveSelf(); }
    // Greying puts a material on the lock image; the normal look has none.
    static bool Grey(const ExComBuild& w) { return w.image_Lock->material() != nullptr; }
    static bool ScreenShowing(const char* path) {
        auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }
    // The answers of the test's queries. The lambdas read them at each call, so changing one
    // alters the next answer without a new bind.
    bool red = false;
    bool max = false;
};

TEST_F(ExComBuildTest, AWidgetShowsALockedAnAvailableOrABuiltBuilding) {
    StartNew();
    // Levels and queries go in before the scene is shown, because a widget takes its queries when
    // it is bound and listens for their messages only if it found them.
    Record().BuildLevelDic[11000] = 2;
    Community().IsShowRedDic[11000] = [this] { return red; };
    Community().IsShowMaxDic[11000] = [this] { return max; };
    Scene().Install();
    Scene().ShowCommunity();

    const ExComBuild& locked = Widget(10000);  // its feature is closed
    EXPECT_FALSE(locked.isOpen);
    EXPECT_EQ(locked.text_Info->text(), "庙会5级开放");
    EXPECT_TRUE(Shown(locked.recTrans_UnlockInfo));
    EXPECT_FALSE(Shown(locked.recTrans_UnlockBtn));
    EXPECT_TRUE(Grey(locked));
    EXPECT_TRUE(locked.outline_Lock->enabled());
    EXPECT_FALSE(Shown(locked.exObj_BuildingTitle->recTrans_PrograssBG));
    EXPECT_FALSE(Shown(locked.exObj_BuildingTitle->recTrans_NorTitle));

    // Available but not built: the build button replaces the condition, the lock loses its grey,
    // and the title has its own lock in place of a level.
    const ExComBuild& available = Widget(12000);
    EXPECT_TRUE(available.isOpen);
    EXPECT_FALSE(available.isUnlock);
    EXPECT_TRUE(Shown(available.recTrans_UnlockBtn));
    EXPECT_FALSE(Shown(available.recTrans_UnlockInfo));
    EXPECT_FALSE(Grey(available));
    EXPECT_FALSE(available.outline_Lock->enabled());
    EXPECT_TRUE(Shown(available.exObj_BuildingTitle->recTrans_PrograssBG));
    EXPECT_TRUE(Shown(available.exObj_BuildingTitle->recTrans_Lock));
    EXPECT_FALSE(Shown(available.exObj_BuildingTitle->text_Level));
    EXPECT_EQ(available.exObj_BuildingTitle->text_Name->text(), "陷阱工坊");

    // Level 2 as set above. Both queries answer false so far, so the normal title shows without a
    // red dot.
    ExComBuild& built = Widget(11000);
    ExObjBuildingTitle& title = *built.exObj_BuildingTitle;
    EXPECT_TRUE(built.isUnlock);
    EXPECT_TRUE(Shown(built.recTrans_Unlock));
    EXPECT_FALSE(Shown(built.recTrans_Lock));
    EXPECT_EQ(title.text_Level->text(), "2");
    EXPECT_FALSE(Shown(title.recTrans_red));
    EXPECT_TRUE(Shown(title.recTrans_NorTitle));
    EXPECT_FALSE(Shown(title.recTrans_MaxTitle));

    // Wood or coins moving ask the red-dot query again; the full state comes by its message.
    red = true;
    ItemManager::Instance().AddItem(106, 5);
    EXPECT_TRUE(Shown(title.recTrans_red));
    red = false;
    ItemManager::Instance().AddItem(100, 5);
    EXPECT_FALSE(Shown(title.recTrans_red));
    max = true;
    // The first argument is the building id; a widget bound to another id ignores the message.
    MsgArgs args(MsgArgs::Array{11000});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityStateRefresh, &args);
    EXPECT_TRUE(Shown(title.recTrans_MaxTitle));
    EXPECT_FALSE(Shown(title.recTrans_NorTitle));
    EXPECT_EQ(title.text_MaxDesc->text(), "仓库已满");

    // A language change redraws every bound widget.
    title.text_Name->SetText("");
    // With the text emptied first, only a redraw can bring the name back.
    Widget(12000).exObj_BuildingTitle->text_Name->SetText("");
    Formula::LanguageChanged().Invoke();
    EXPECT_EQ(title.text_Name->text(), "银行");
    EXPECT_EQ(Widget(12000).exObj_BuildingTitle->text_Name->text(), "陷阱工坊");

    // Unbound, the widget hears nothing.
    Scene().CloseCommunity();
    red = true;
    // The query would now answer true, so a dot that stays hidden shows that the item listener is
    // gone.
    ItemManager::Instance().AddItem(106, 5);
    EXPECT_FALSE(Shown(title.recTrans_red));
    title.text_Name->SetText("");
    Formula::LanguageChanged().Invoke();
    EXPECT_EQ(title.text_Name->text(), "");
}

TEST_F(ExComBuildTest, ABuildingWithoutQueriesNeverShowsItsRedDotOrFullTitle) {
    StartNew();
    // Built, but with no entry in the query maps, so the widget listens for neither the item
    // changes nor the two messages below.
    Record().BuildLevelDic[16000] = 1;
    Scene().Install();
    Scene().ShowCommunity();
    ExObjBuildingTitle& title = *Widget(16000).exObj_BuildingTitle;
    ItemManager::Instance().AddItem(106, 5);
    MsgArgs args(MsgArgs::Array{16000});
    // The message carries this building's own id, so it is not the id check that keeps the dot
    // away.
    MsgManager::Instance().Broadcast(BattleMsg::CommunityRedRefresh, &args);
    MsgArgs state(MsgArgs::Array{16000});
    MsgManager::Instance().Broadcast(BattleMsg::CommunityStateRefresh, &state);
    EXPECT_FALSE(Shown(title.recTrans_red));
    EXPECT_FALSE(Shown(title.recTrans_MaxTitle));
    EXPECT_TRUE(Shown(title.recTrans_NorTitle));
}

TEST_F(ExComBuildTest, ATapBuildsWithACelebrationThenAnnouncesItAndATapOnTheBuiltOneOpensItsScreen) {
    ShowNew();
    ExComBuild& trap = Widget(12000);
    TapBuilding(12000);
    // The level changes at once; the look and the pop-up follow in steps timed from the tap.
    EXPECT_EQ(Community().BuildLevel(12000), 1);
    EXPECT_FALSE(trap.button->interactable());
    ASSERT_TRUE(trap.vfx);
    EXPECT_EQ(trap.vfx->transform()->parent(), trap.recTrans_Vfx.get());
    EXPECT_TRUE(trap.vfx->IsActiveSelf());
    EXPECT_FALSE(trap.isUnlock);  // drawn as built only after 1.5 s
    // Past the redraw at 1.5 s but short of the pop-up at 4.233 s.
    Play(1.6);
    EXPECT_GT(CameraAt().x, 1.5) << "the camera glides to the building at (2, 4)";
    EXPECT_GT(CameraAt().y, 3);
    EXPECT_TRUE(trap.isUnlock);
    EXPECT_FALSE(ScreenShowing(UIUnlockSpaceBuild::Path));
    // isUnlock is already true here, so it is the disabled button that keeps the trap screen
    // closed.
    TapBuilding(12000);  // ignored during the celebration
    EXPECT_FALSE(ScreenShowing(UIBuild_Trap::Path));
    // 1.6 + 2.8 = 4.4 s in all, past the 4.233 s of the celebration.
    Play(2.8);
    EXPECT_FALSE(trap.vfx->IsActiveSelf());
    EXPECT_TRUE(trap.button->interactable());
    ASSERT_TRUE(ScreenShowing(UIUnlockSpaceBuild::Path));
    auto* popup = dynamic_cast<UIUnlockSpaceBuild*>(UIManager::Instance().GetUIByName(UIUnlockSpaceBuild::Path));
    EXPECT_EQ(popup->ID, 12000);
    EXPECT_EQ(popup->text_Name->text(), "陷阱工坊");

    popup->OnClickReturn();
    engine::Loop::Step(0.05);
    EXPECT_FALSE(ScreenShowing(UIUnlockSpaceBuild::Path));
    TapBuilding(12000);
    Play(0.3);
    EXPECT_TRUE(ScreenShowing(UIBuild_Trap::Path));
}

TEST_F(ExComBuildTest, ClosingTheSceneDuringTheCelebrationSkipsTheRedrawAndThePopUpButFreesTheButton) {
    ShowNew();
    ExComBuild& woodshed = Widget(16000);
    TapBuilding(16000);
    EXPECT_EQ(Community().BuildLevel(16000), 1);
    Play(0.5);
    // Closed at 0.5 s, before both delayed steps. They still fire, but find _id at -1.
    Scene().CloseCommunity();
    // 0.5 + 4.5 = 5 s in all, so both steps have run and the missing pop-up is not merely late.
    Play(4.5);
    EXPECT_FALSE(woodshed.isUnlock);
    EXPECT_FALSE(woodshed.vfx->IsActiveSelf());
    EXPECT_TRUE(woodshed.button->interactable());
    EXPECT_FALSE(ScreenShowing(UIUnlockSpaceBuild::Path));
}

TEST_F(ExComBuildTest, ATapOnALockedBuildingTellsItsCondition) {
    ShowNew();
    LookAt(10000);  // at (6, 4), right of the first view
    // The tap on a locked building only shows its condition; no level is written to the record.
    TapBuilding(10000);
    ASSERT_FALSE(ExComHitMessage::poolActive.empty());
    EXPECT_EQ(ExComHitMessage::poolActive.back()->text_Hit->text(), "庙会5级开放");
    EXPECT_FALSE(Record().BuildLevelDic.contains(10000));

    // The bank is built and opens its screen from its row's path.
    Record().BuildLevelDic[11000] = 1;
    // The record was changed directly, and a tap goes by the isUnlock of the last Refresh, so the
    // widget must be redrawn before it can open a screen.
    Widget(11000).Refresh();
    LookAt(11000);
    TapBuilding(11000);
    EXPECT_EQ(Only("opened"), std::vector<std::string>({"opened Canvas_Bank"}));
}

TEST_F(ExComBuildTest, ATapOnTheBuiltTempleFairOpensTheScreenItsShippedRowNames) {
    // The row comes from the sample data rather than being typed here, so a screen path in it that
    // does not open the fair fails the test.
    std::ifstream file(engine::testing::SampleDataDir() + "/csv/CommunityBuildConfig.csv");
    std::string line, fair;
    while (std::getline(file, line))
        if (line.starts_with("14000,")) fair = line;
    // On a line ending in CR LF, getline can leave the carriage return, which would then sit in
    // the row's last column.
    if (!fair.empty() && fair.back() == '\r') fair.pop_back();
    ASSERT_FALSE(fair.empty());
    // The table opens with column names, types and a line of empty cells, then the data. Area 1
    // holds the fair and has unlock level 2.
    CommunityAreaConfig::SetString(
        "ID,Name,Icon,UnlockLevel,PerfabPath,BuildIDList,UnlockRole,BuildMaxLevel,ShopBlessingBag,AwardID,AwardNum\n"
        "int,int,string,int,string,int list,int list,int-int map,int,int,int\n,,,,,,,,,,\n"
        "0,0,,0,Prefabs/Community/Area0,11000,,11000|3,0,0,0\n"
        "1,0,,2,Prefabs/Community/Area1,14000,,11000|3;14000|1,0,0,0\n");
    CommunityAreaConfig::SetValue();
    // The bank's row is written here; the fair's is appended as it was read.
    CommunityBuildConfig::SetString(
        "ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
        "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
        "11000,910101,910102,Icon/Build_Bank,,0,0," + std::string(BankScreen) + ",,910103\n" + fair + "\n");
    CommunityBuildConfig::SetValue();
    SetLanguages("910101,银行,,,,,\n910102,产出金币,,,,,\n910103,仓库已满,,,,,\n212,庙会{0}级开放,,,,,\n600605,庙会,,,,,\n");
    LanguageConfig::SetValue();
    const CommunityBuildConfig* row = CommunityBuildConfig::GetConfigByID(14000);
    ASSERT_TRUE(row);
    // Checked apart from the tap, so an unregistered path is reported by its own text.
    EXPECT_TRUE(UIManager::Instance().IsRegisteredScreen(row->UIPath)) << row->UIPath;
    OpenFuncManager::Instance().UnlockFuncID(row->FuncID);
    Community().FirstIniteData();
    // Both areas are unlocked and level 2 meets area 1's unlock level. Building 14000 at level 1
    // counts as built, so the tap opens its screen instead of building.
    Record().UnlockArea = {0, 1};
    Record().CommunityLevel = 2;
    Record().BuildLevelDic = {{11000, 1}, {14000, 1}};
    Start();
    Scene().Install();
    Scene().ShowCommunity();
    LookAt(14000);
    TapBuilding(14000);
    Play(0.3);
    EXPECT_TRUE(ScreenShowing(UIBuild_TempleFair::Path));
}

}  // namespace
