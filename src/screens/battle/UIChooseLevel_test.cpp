/*
 * Runs the chapter-by-chapter level selection against the real managers and a sample template,
 * then reads its widgets. The fixture loads a small stage table and language rows, and ShowAt
 * restarts the main levels at a chosen stage before showing the screen. The two screens it can
 * open are replaced by a probe that writes a line into `opened`, so a test can check what was
 * opened and with how many arguments. Managers are shared singletons, so SetUp reloads their data
 * and TearDown uninstalls the main levels.
 */
#include "screens/battle/UIChooseLevel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/SGameManager.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MainLevelTest.h"
#include "engine/assets/Material.h"
#include "framework/BattleMsg.h"
#include "resources/SpawnManager.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/ElementLevelSelectItem.h"
#include "ui/testing/BareTemplates.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/testing/ScreenTestBase.h"
#include "ui/testing/OpenedScreenProbe.h"
#include "ui/core/UIClassRegistry.h"

namespace {

/// The screens the level selection opens, written down as the path and how many
/// arguments they got.
struct PathAndCount {
    // The level selection passes no arguments, so the expected lines end in " 0".
    std::string operator()(const std::string& path, const NuvoFramework::UI::Base::ShowArgs& args) const {
        return path + " " + std::to_string(args.size());
    }
};
using OpenedScreen = OpenedScreenProbe<PathAndCount>;

/// The screen over its sample template, on chapters 1 (three stages), 2 (two) and 3 (the
/// end marker); the sweep feature closed.
class ChooseLevelTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        // The probe writes through a static pointer to this fixture's vector. TearDown clears it,
        // since the vector dies with the fixture.
        OpenedScreen::lines = &opened;
        TimeTools::SetDateTimeStart(1'700'000'000);
        CommonData::Instance = std::make_shared<CommonData>();
        MainLevelManager::Instance().SwitchToCloudData();
        OpenFuncManager::Instance().SwitchToCloudData();
        ItemManager::Instance().SwitchToCloudData();
        // Each row is an id and its text. The stage table refers to these ids, so StageName 9001
        // reads "First", and 118 puts the name of the stage before into {0}.
        SetLanguages("118,after {0},,,,,,\n9001,First,,,,,,\n9002,Second,,,,,,\n9003,Third,,,,,,\n"
                     "9101,Fourth,,,,,,\n9102,Fifth,,,,,,\n9201,End,,,,,,\n");
        // The first ids follow the screen's formula: 100001, 100101 and 100201 for chapters 1 to
        // 3. The cost of 1200 is there to show a shortened number, "1.2K".
        MainLevelTest::SetStages({
            {{"ID", "100001"}, {"Chapter", "1"}, {"StageName", "9001"}, {"Cost", "5"}, {"Icon", "Chapter1"}},
            {{"ID", "100002"}, {"Chapter", "1"}, {"StageName", "9002"}, {"Cost", "7"}},
            {{"ID", "100003"}, {"Chapter", "1"}, {"StageName", "9003"}, {"Cost", "7"}},
            {{"ID", "100101"}, {"Chapter", "2"}, {"StageName", "9101"}, {"Cost", "1200"}, {"Icon", "Chapter2"}},
            {{"ID", "100102"}, {"Chapter", "2"}, {"StageName", "9102"}, {"Cost", "6"}},
            {{"ID", "100201"}, {"Chapter", "3"}, {"StageName", "9201"}, {"Cost", "0"}},
        });
        SpawnManager& pools = SpawnManager::Instance();
        pools.Install();
        pools.CreatePool(ElementLevelSelectItem::AssetsName, "UI", 0);
        UIClassRegistry::Add<OpenedScreen>("", "OpenedScreen");
        BattleScreenSlots::Regist();
        InstallScreens();
        // Both paths are pointed at the probe class, so opening one leaves a line in `opened`
        // instead of running the real screen.
        for (const char* p : {UIChooseLevel::BuyPhyPath, UIChooseLevel::MoppingPopupPath}) {
            StandInTemplate(p);
            UIManager::Instance().RegistFunctionCallFun(p, "OpenedScreen");
        }
    }
    void TearDown() override {
        OpenedScreen::lines = nullptr;
        MainLevelManager::Instance().Uninstall();
        ScreenTestBase::TearDown();
    }
    // Shows the screen with `stage` as the current one, or -1 for main levels not yet started. The
    // stage is written between Uninstall and Install so that the manager starts from it. The
    // result is null if the path did not yield this screen.
    static UIChooseLevel* ShowAt(int stage) {
        MainLevelManager& levels = MainLevelManager::Instance();
        levels.Uninstall();
        levels.LocalData()->currentStage = stage;
        levels.Install();
        return dynamic_cast<UIChooseLevel*>(UIManager::Instance().Show(UIChooseLevel::Path));
    }
    template <class T>
    static bool On(const engine::Ref<T>& part) {
        // Counts a part under a hidden parent as off. Tests that care about the part's own flag
        // ask IsActiveSelf instead.
        return part && part->gameObject()->IsActiveInTree();
    }
    static bool Gray(const engine::Ref<engine::Button>& button) {
        return Grey(button->gameObject()->GetComponent<engine::Image>());
    }
    static ElementLevelSelectItem* Cell(UIChooseLevel* screen, int row) {
        // The cast gives null when the script bound to that row is not a level cell.
        return dynamic_cast<ElementLevelSelectItem*>(RondixTemplateSource::GetBindElementScript(screen->loop_List.get(), row));
    }

    std::vector<std::string> opened;
};

// Walks one screen through a table of taps; each row builds on the state the previous one left, so
// their order matters.
TEST_F(ChooseLevelTest, ShowFollowsTheCurrentStageAndTheArrowsPageThroughEveryChapter) {
    UIChooseLevel* screen = ShowAt(100002);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Logged("the template lacks a node")) << "the sample template holds the screen's nodes";
    ASSERT_TRUE(screen->button_Return && screen->text_Title && screen->image_Icon && screen->recTrans_TransfButtons);
    // A null tap checks the state right after the show. The fourth and fifth taps press Right on
    // chapter 3, the last one: only the end panel changes, while chapter, id, list and name stay
    // at 3. The final Left therefore lands on chapter 2.
    const struct {
        void (UIChooseLevel::*tap)();
        int chapter, first, cells;
        const char* name;
        const char* price;
        bool max, leftGray, rightGray;
    } steps[] = {
        {nullptr, 1, 100001, 3, "First", "5", false, true, false},
        {&UIChooseLevel::OnClickLeft, 1, 100001, 3, "First", "5", false, true, false},  // nothing left of chapter 1
        {&UIChooseLevel::OnClickRight, 2, 100101, 2, "Fourth", "1.2K", false, false, false},
        {&UIChooseLevel::OnClickRight, 3, 100201, 1, "End", "0", false, false, true},  // the end marker's chapter too
        {&UIChooseLevel::OnClickRight, 3, 100201, 1, "End", "0", true, false, true},   // the end panel only
        {&UIChooseLevel::OnClickRight, 3, 100201, 1, "End", "0", true, false, true},
        {&UIChooseLevel::OnClickLeft, 2, 100101, 2, "Fourth", "1.2K", false, false, false},
    };
    for (const auto& s : steps) {
        // The label is the chapter times 10, plus 1 with the end panel up: 31 is chapter 3 behind
        // the end panel.
        SCOPED_TRACE(s.chapter * 10 + (s.max ? 1 : 0));
        if (s.tap) (screen->*s.tap)();
        EXPECT_EQ(UIChooseLevel::sSelectChapter(), s.chapter);
        EXPECT_EQ(screen->GetCurrentSelectLevelID(), s.first);
        EXPECT_EQ(screen->loop_List->totalCount, s.cells);
        EXPECT_EQ(screen->text_Name->text(), s.name);
        EXPECT_EQ(screen->exObj_Enter->text_Desc->text(), s.price);
        EXPECT_EQ(On(screen->recTrans_Max), s.max);
        EXPECT_EQ(On(screen->recTrans_Unlock), !s.max);
        EXPECT_EQ(Gray(screen->button_Left), s.leftGray);
        EXPECT_EQ(Gray(screen->button_Right), s.rightGray);
        // Every chapter's first stage is its own, so the rest follows the current stage.
        EXPECT_TRUE(screen->button_MoppingUP->gameObject()->IsActiveSelf());
        // The own flag is asked because the end panel hides the parent _Unlock, which would make
        // On false for this part in those steps.
        EXPECT_TRUE(screen->exObj_Enter->recTrans->gameObject()->IsActiveSelf());
        EXPECT_FALSE(On(screen->text_CompleteDes));
    }
}

// Covers the branch of OnRefresh where the row found for the chapter shown names another chapter.
TEST_F(ChooseLevelTest, AChapterWhoseFirstIdLiesInAnotherChapterShowsThatStagesOwnState) {
    // 100101 belongs to chapter 1 here, so chapter 2 shows it rather than the current stage.
    MainLevelTest::SetStages({
        {{"ID", "100001"}, {"Chapter", "1"}, {"StageName", "9001"}},
        {{"ID", "100002"}, {"Chapter", "1"}, {"StageName", "9002"}},
        {{"ID", "100101"}, {"Chapter", "1"}, {"StageName", "9101"}},
        {{"ID", "100102"}, {"Chapter", "2"}, {"StageName", "9102"}},
        {{"ID", "100201"}, {"Chapter", "3"}, {"StageName", "9201"}},
    });
    StageConfig::SetValue();
    UIChooseLevel* screen = ShowAt(100002);
    EXPECT_FALSE(On(screen->text_UnlockDes));
    // Chapter 2 leads to id 2 × 100 + 99901 = 100101, whose row names chapter 1.
    screen->OnClickRight();
    EXPECT_EQ(screen->text_Name->text(), "Fourth");
    EXPECT_FALSE(On(screen->exObj_Enter->recTrans)) << "100101 is not unlocked";
    EXPECT_TRUE(On(screen->text_UnlockDes));
    // The row before 100101 in this table is 100002, named "Second".
    EXPECT_EQ(screen->text_UnlockDes->text(), "after Second");
    // The sweep button needs the row's chapter, 1, to equal the one shown, 2.
    EXPECT_FALSE(On(screen->button_MoppingUP));
    EXPECT_FALSE(On(screen->text_CompleteDes));
    // The list follows the grouping by chapter, where chapter 2 holds only 100102.
    EXPECT_EQ(screen->loop_List->totalCount, 1);
}

// The current stage 100002 costs 7, so 6 stamina falls short and 7 is just enough.
TEST_F(ChooseLevelTest, EnterOpensTheStaminaShopWhenShortElseStartsTheCurrentStage) {
    UIChooseLevel* screen = ShowAt(100002);
    ItemManager::Instance().Item().SetItem(ItemManager::PHYSICAL, 6);
    screen->OnClickEnterButton();
    EXPECT_EQ(opened, std::vector<std::string>{std::string(UIChooseLevel::BuyPhyPath) + " 0"});
    // The chosen stage is recorded even though the battle did not start.
    EXPECT_EQ(MainLevelManager::Instance().choosedLevelID, 100002);
    EXPECT_FALSE(SGameManager::Instance().isInite);

    ItemManager::Instance().Item().SetItem(ItemManager::PHYSICAL, 7);
    screen->OnClickEnterButton();
    ASSERT_TRUE(SGameManager::Instance().battleLevelData);
    EXPECT_EQ(SGameManager::Instance().battleLevelData->levelId, 100002);
    EXPECT_EQ(SGameManager::Instance().CurBattleType, BattleTP::MainBattle);
    EXPECT_FALSE(UIManager::Instance().GetUIByName(UIChooseLevel::BuyPhyPath)->IsShowing()) << "everything closed";
    EXPECT_EQ(ItemManager::Instance().Physical(), 7) << "nothing is taken here";
}

// The feature starts closed, so the screen registers its listener on awake and drops it after the
// matching unlock.
TEST_F(ChooseLevelTest, SweepUnlocksOnceWithItsFeatureAndOpensThePopup) {
    UIChooseLevel* screen = ShowAt(100002);
    EXPECT_TRUE(On(screen->recTrans_LockMopping));
    EXPECT_FALSE(screen->button_MoppingUP->interactable());

    OpenFuncManager::Instance().UnlockFuncID(102);
    EXPECT_TRUE(On(screen->recTrans_LockMopping)) << "another feature";
    OpenFuncManager::Instance().UnlockFuncID(screen->moppingFuncID);
    EXPECT_FALSE(On(screen->recTrans_LockMopping));
    EXPECT_TRUE(screen->button_MoppingUP->interactable());

    // The lock is put back by hand so that a second message would have something to change. If the
    // handler were still registered, it would hide the lock again.
    ExComParts::Show(screen->recTrans_LockMopping, true);
    // The id goes first as an int, which is how OnOpenMopping reads it.
    MsgArgs again(MsgArgs::Array{screen->moppingFuncID});
    MsgManager::Instance().Broadcast(BattleMsg::UnlockFunc, &again);
    EXPECT_TRUE(On(screen->recTrans_LockMopping)) << "the screen stopped listening";

    screen->OnClickMoppingUP();
    EXPECT_EQ(opened, std::vector<std::string>{std::string(UIChooseLevel::MoppingPopupPath) + " 0"});
}

TEST_F(ChooseLevelTest, CellsShowTheCurrentStageSelectedAndAPressLeavesItThere) {
    UIChooseLevel* screen = ShowAt(100002);
    ElementLevelSelectItem* cells[] = {Cell(screen, 0), Cell(screen, 1), Cell(screen, 2)};
    for (auto* c : cells) ASSERT_NE(c, nullptr);
    // With 100002 current, row 0 is already completed, row 1 is selected and wider at 69, and row
    // 2 is still ahead.
    const struct {
        bool on, cleared;
        float side;
    } rows[] = {{false, true, 46}, {true, false, 69}, {false, false, 46}};
    auto expectRows = [&] {
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(cells[row]->toggle_self->isOn(), rows[row].on);
            EXPECT_EQ(cells[row]->recTrans_Completed->gameObject()->IsActiveSelf(), rows[row].cleared);
            EXPECT_FLOAT_EQ(cells[row]->recTrans->sizeOffset().x, rows[row].side);
        }
    };
    expectRows();

    engine::PointerEvent tap;
    // The click goes through the toggle itself, as a tap would. Checking the same rows again shows
    // that the selection returned to row 1.
    cells[2]->toggle_self->OnPointerClick(tap);
    expectRows();
    EXPECT_EQ(UIChooseLevel::sSelectChapter(), 1);

    screen->OnClickRight();
    EXPECT_EQ(screen->CurSelectedIndex(), -1) << "another chapter holds no current stage";
    EXPECT_FALSE(Cell(screen, 0)->toggle_self->isOn());
}

// A current stage of -1 stands for main levels that have not started.
TEST_F(ChooseLevelTest, BeforeTheMainLevelsStartTheFirstChapterShowsAndNothingCanBeEntered) {
    UIChooseLevel* screen = ShowAt(-1);
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Logged("不存在ID")) << "no stage is looked up for the chapter";
    EXPECT_EQ(UIChooseLevel::sSelectChapter(), 1);
    EXPECT_EQ(screen->text_Name->text(), "First");
    // With no current stage the refresh asks about 100001 itself, and Enter needs a stage that is
    // unlocked and not complete.
    EXPECT_FALSE(On(screen->exObj_Enter->recTrans));
    EXPECT_EQ(screen->CurSelectedIndex(), -1);

    // With plenty of stamina, the refusal can only come from the missing stage.
    ItemManager::Instance().Item().SetItem(ItemManager::PHYSICAL, 100);
    screen->OnClickEnterButton();
    EXPECT_FALSE(SGameManager::Instance().isInite);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(Logged("UIChooseLevel: the main levels have not started"));
}

}  // namespace
