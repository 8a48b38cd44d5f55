/*
 * Tests the trap building's screen, its rank-up pop-up and the unlock pop-up on a small set of
 * sample traps. The fixture logs the two trap screen messages as lines, and Build puts the
 * building, the house and the traps at chosen levels before a screen is opened. The tests then
 * call cell and screen handlers or flip toggles, and compare the widgets, the stored data and the
 * logged lines. Most clear the log just before the action they check, so that lines from the
 * opening don't count.
 */
#include "screens/community/UIBuild_Trap.h"

#include <gtest/gtest.h>

#include "config/Trap_LevelConfig.h"
#include "screens/community/CommunityScreenTest.h"
#include "screens/community/ElementBuildTrap_Item.h"
#include "screens/community/ElementTrapArrange.h"
#include "screens/community/ElementTrapPoint.h"
#include "screens/community/UIBuild_TrapRankUp.h"
#include "screens/community/UITrapLevelUnlock.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/listview/RondixTemplateSource.h"

namespace {

using Lines = std::vector<std::string>;

// The sample traps: spike, fire and frost on points 1 to 3, levels 0 to 3, level n + 1 of
// a trap needing building level n; the building's rows need house levels 1, 3, 5 and 8.
class TrapScreenTest : public CommunityScreenTest {
protected:
    void SetUp() override {
        CommunityScreenTest::SetUp();
        SetLanguages("106,Lv{0},,,,,\n110,{0} at {1},,,,,\n111,Unlock,,,,,\n112,Upgrade,,,,,\n153,house {0},,,,,\n600603,Workshop,,,,,\n");
        // One handler serves both messages and tells them apart by the captured id. It also logs
        // whether arguments came along, so a test can tell a bare refresh from one with a payload.
        for (int msg : {BattleMsg::UI_REFRESH_TRAP_CONFIG_DISPLAY, BattleMsg::OpenOrCloseBuildUI})
            MsgManager::Instance().Register(msg, MsgManager::MsgDelegate::Make([this, msg](MsgArgs* a) {
                if (msg == BattleMsg::OpenOrCloseBuildUI)
                    events.push_back("msg 164 " + std::to_string(a ? a->Get<bool>(0) : -1));
                else
                    events.push_back(a ? "msg 105 with args" : "msg 105");
            }));
    }
    static TrapManager& Traps() { return TrapManager::Instance(); }
    // Each manager's data is written before its Install call. The map goes from trap id to level,
    // and a trap left out of it has no level entry at all.
    static void Build(int level, int house, std::map<int, int> traps = {}) {
        CommunityManager::Instance().Data().BuildLevelDic[TrapManager::ID] = level;
        CommunityManager::Instance().Install();
        HouseManager::Instance().Data().Level = house;
        HouseManager::Instance().Install();
        Traps().Data().AttribLevel = std::move(traps);
        Traps().Install();
    }
    UIBuild_Trap* OpenTraps() { return Open<UIBuild_Trap>(UIBuild_Trap::Path); }
    // Gives null when the row has no bound cell or one of another type, so callers check it before
    // use.
    template <class C>
    static C* Cell(RondixRect* list, int row) {
        return dynamic_cast<C*>(RondixTemplateSource::GetBindElementScript(list, row));
    }
    // Reads the newest active hit message; an empty string means none is showing.
    static std::string Toast() {
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
};

TEST_F(TrapScreenTest, TheBuildingRisesOnlyWithTheWoodTheHouseLevelAndANextRow) {
    struct Case {
        int level, house, wood;
        bool enabled, maxed;
    };
    // The building's own level picks the row: at level 2 the row asks for house level 3, so 100
    // wood in house 2 isn't enough. At level 4 there is no next row, so the button gives way to
    // the max label however much wood there is.
    const Case cases[] = {
        {1, 1, 100, true, false},
        {1, 1, 10, false, false},   // short of wood
        {2, 2, 100, false, false},  // the row needs house level 3
        {4, 9, 1000, false, true},  // the last row
    };
    for (const Case& c : cases) {
        // Names the failing case by level and house, for example 202 for level 2 in house 2.
        SCOPED_TRACE(c.level * 100 + c.house);
        Build(c.level, c.house);
        Hold(ItemIds::Wood, c.wood);
        UIBuild_Trap* screen = OpenTraps();
        ASSERT_NE(screen, nullptr);
        auto& section = *screen->levelupSection;
        EXPECT_EQ(Active(section.moneyBtn->recTrans.get()), !c.maxed);
        EXPECT_EQ(Active(section.recTrans_MaxLabel.get()), c.maxed);
        EXPECT_EQ(Active(section.text_ProgressDetail.get()), !c.maxed);
        // In the last case the button is hidden, so its enabled state is not checked.
        if (!c.maxed) {
            EXPECT_EQ(section.moneyBtn->button_self->interactable(), c.enabled);
        }
        // The screen is closed and frames are played before the next pass, so each case is drawn
        // by a fresh show.
        UIManager::Instance().Close(UIBuild_Trap::Path, false, false);
        Play(0.2);
    }
}

TEST_F(TrapScreenTest, APressBelowTheHouseLevelTellsTheNeedAndAPaidPressReportsTheWood) {
    Build(2, 2);
    Hold(ItemIds::Wood, 500);
    UIBuild_Trap* screen = OpenTraps();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->text_UpNeed->text(), "house 3");
    events.clear();
    // Calls the handler directly, past the button's disabled state, so the handler's own house
    // check is what gets tested.
    screen->OnClickLevelup();
    EXPECT_EQ(Toast(), "house 3");
    EXPECT_EQ(ItemManager::Instance().Wood(), 500) << "nothing bought";
    // Only the stored level changes and the screen is not redrawn; the next press must read the
    // current house level.
    HouseManager::Instance().Data().Level = 3;
    screen->OnClickLevelup();
    Play(0.5);
    // The level 2 row costs 80 wood: 500 - 80 = 420.
    EXPECT_EQ(ItemManager::Instance().Wood(), 420);
    EXPECT_EQ(Only("dot DelItem"), (Lines{R"(dot DelItem {"velmora_arg0":106,"velmora_arg1":80,"velmora_arg2":"OpenSpaceUpgrade"})"}));
    EXPECT_EQ(Only("dot OpenSpaceUpgrade"), (Lines{Dot("OpenSpaceUpgrade", {12000, 2, 10})}));
}

// The three traps stand for the three states of a cell: spike at level 0 can be unlocked, fire at
// level 1 can be upgraded, and frost at level 3 is at its maximum.
TEST_F(TrapScreenTest, TrapCellsShowTheirStateAndAnUnlockOpensTheUnlockPopUp) {
    Build(1, 1, {{1, 0}, {2, 1}});
    Traps().Data().AttribLevel[3] = 3;
    Hold(ItemIds::Coin, 1000);
    UIBuild_Trap* screen = OpenTraps();
    ASSERT_NE(screen, nullptr);
    // Asserted rather than expected, because rows 0 to 2 are fetched next.
    ASSERT_EQ(screen->loop_List->totalCount, 3);
    auto* spike = Cell<ElementBuildTrap_Item>(screen->loop_List.get(), 0);
    auto* fire = Cell<ElementBuildTrap_Item>(screen->loop_List.get(), 1);
    auto* frost = Cell<ElementBuildTrap_Item>(screen->loop_List.get(), 2);
    ASSERT_TRUE(spike && fire && frost);
    EXPECT_FALSE(Active(spike->text_Level.get()));
    EXPECT_FALSE(Active(spike->recTrans_Node_Power.get()));
    EXPECT_EQ(spike->exObj_CoinBtn->text_Title->text(), "Unlock");
    EXPECT_TRUE(Active(spike->exObj_CoinBtn->recTrans_red.get()));
    EXPECT_EQ(fire->exObj_CoinBtn->text_Title->text(), "Upgrade");
    EXPECT_EQ(fire->text_Level->text(), "Lv1");
    EXPECT_TRUE(Active(frost->recTrans_MaxLabel.get()));
    EXPECT_FALSE(Active(frost->exObj_CoinBtn->recTrans.get()));

    events.clear();
    spike->OnClickLevelup();
    Play(0.3);
    EXPECT_EQ(Traps().TrapLevel(1), 1);
    // The unlock costs 100 coins: 1000 - 100 = 900.
    EXPECT_EQ(ItemManager::Instance().Coin(), 900);
    EXPECT_TRUE(Logged("--->12000 Attribts Levelup 2"));
    // The same cell object is read again, which shows that it was redrawn in place.
    EXPECT_EQ(spike->exObj_CoinBtn->text_Title->text(), "Upgrade");
    auto* unlock = dynamic_cast<UITrapLevelUnlock*>(UIManager::Instance().GetUIByName(UITrapLevelUnlock::Path));
    ASSERT_TRUE(unlock && unlock->IsShowing());
    EXPECT_EQ(unlock->trapID, 1);
    EXPECT_EQ(Only("dot DelItem"), (Lines{R"(dot DelItem {"velmora_arg0":100,"velmora_arg1":100,"velmora_arg2":"TrapUpgrade"})"}));
    EXPECT_EQ(Only("dot TrapUpgrade"), (Lines{Dot("TrapUpgrade", {1, 1})}));
}

// Fire is at level 2, and its level 3 needs building level 2 while the building is at 1. Text 110
// turns that into the building's name and the level needed, and the coin button is hidden.
TEST_F(TrapScreenTest, AGatedTrapNamesTheBuildingAndTheLevelItNeeds) {
    Build(1, 1, {{2, 2}});
    UIBuild_Trap* screen = OpenTraps();
    ASSERT_NE(screen, nullptr);
    auto* fire = Cell<ElementBuildTrap_Item>(screen->loop_List.get(), 1);
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(Active(fire->text_UnlockDes.get()));
    EXPECT_EQ(fire->text_UnlockDes->text(), "Workshop at 2");
    EXPECT_FALSE(Active(fire->exObj_CoinBtn->recTrans.get()));
}

TEST_F(TrapScreenTest, PlacingATrapReplacesTheOneOnItsPointAndBothListsRedraw) {
    Build(1, 1, {{1, 1}, {2, 1}});
    // Only point 1 is unlocked. In the map below, the key is the point and the value is the trap
    // standing on it.
    Traps().Data().TrapUnlockData = {1};
    Traps().Data().TrapConfigDic = {{1, 2}};  // the fire trap stands on the spike's point
    UIBuild_Trap* screen = OpenTraps();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Only("msg 164"), (Lines{"msg 164 1"}));
    events.clear();
    // Switching the tab on runs the battle refresh, which must broadcast exactly once.
    screen->toggle_Battle->SetIsOn(true);
    EXPECT_EQ(Only("msg 105"), (Lines{"msg 105"})) << "the tab's refresh, with no payload";
    auto* spike = Cell<ElementTrapArrange>(screen->loop_TrapList.get(), 0);
    auto* fire = Cell<ElementTrapArrange>(screen->loop_TrapList.get(), 1);
    auto* frost = Cell<ElementTrapArrange>(screen->loop_TrapList.get(), 2);
    ASSERT_TRUE(spike && fire && frost);
    EXPECT_TRUE(Active(fire->image_Select.get()));
    // Frost has no level entry, so its cell is locked and can't be pressed.
    EXPECT_TRUE(Active(frost->recTrans_Lock.get()));
    EXPECT_FALSE(frost->button_Bg->interactable());

    fire->OnClickSelect();  // point 2 is locked: nothing
    EXPECT_EQ(Traps().GetTrapData(), (std::map<int, int>{{1, 2}}));
    events.clear();
    spike->OnClickSelect();
    // Spike's own point is 1, where fire stood, so the entry is replaced instead of a second one
    // being added.
    EXPECT_EQ(Traps().GetTrapData(), (std::map<int, int>{{1, 1}}));
    EXPECT_TRUE(Active(spike->image_Select.get()));
    // The placed trap's button goes off and the replaced trap's comes back on, which needs both
    // cells redrawn, not just the pressed one.
    EXPECT_FALSE(spike->button_Bg->interactable());
    EXPECT_FALSE(Active(fire->image_Select.get()));
    EXPECT_TRUE(fire->button_Bg->interactable());
    auto* point = Cell<ElementTrapPoint>(screen->loop_TrapPointsList.get(), 0);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->m_Index, 1);
    EXPECT_TRUE(Active(point->image_Trap.get())) << "the spike now stands on point 1";

    events.clear();
    screen->ExitUI();
    Play(0.3);
    // The first line comes from ExitUI and the second from OnClose.
    EXPECT_EQ(Only("msg 164"), (Lines{"msg 164 0", "msg 164 0"}));
}

// The unlock order is 3 then 1, so row 0 must show point 3. This tells a point's id apart from its
// row, which an ascending list would not.
TEST_F(TrapScreenTest, ThePointListShowsEachUnlockedPointByItsIdInUnlockOrder) {
    Build(1, 1, {{1, 1}});
    Traps().Data().TrapUnlockData = {3, 1};
    Traps().Data().TrapConfigDic = {{1, 1}};
    UIBuild_Trap* screen = OpenTraps();
    ASSERT_NE(screen, nullptr);
    screen->toggle_Battle->SetIsOn(true);
    ASSERT_EQ(screen->loop_TrapPointsList->totalCount, 2);
    const struct {
        int point;
        bool trap;
    } rows[] = {{3, false}, {1, true}};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        auto* cell = Cell<ElementTrapPoint>(screen->loop_TrapPointsList.get(), i);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->m_Index, rows[i].point);
        // The cell also names its node after the point's id.
        EXPECT_EQ(cell->linkedTrans()->gameObject()->name(), std::to_string(rows[i].point));
        EXPECT_FALSE(Active(cell->recTrans_Lock.get()));
        EXPECT_EQ(Active(cell->image_Trap.get()), rows[i].trap);
        EXPECT_EQ(Active(cell->recTrans_No.get()), !rows[i].trap);
    }
}

TEST_F(TrapScreenTest, TheRankUpListsCountLevelZeroRowsAsUnlocksAndAreBuiltOnce) {
    // The ids split as 100 = trap 1 level 0, 1001 = trap 10 level 1 and 200 = trap 2 level 0. The
    // two-digit trap shows that everything above the last two digits is the trap's number.
    Trap_LevelConfig::SetString("ID,Icon,Name,Des,UnlockLevel,Cost,Attack,TrapStar\nint,string,int,int,int,int,int,int\n,,,,,,,\n"
                                "100,,0,0,2,0,0,1\n101,,0,0,2,0,0,1\n102,,0,0,2,0,0,1\n"
                                "1000,,0,0,2,0,0,1\n1001,,0,0,3,0,0,1\n200,,0,0,1,0,0,1\n");
    // The tables are built at level 2, so row 200 with unlock level 1 is dropped.
    Build(2, 1);
    auto* pop = Open<UIBuild_TrapRankUp>(UIBuild_TrapRankUp::Path);
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(UIBuild_TrapRankUp::LevelToUnlockIDS(), (UIBuild_TrapRankUp::LevelTable{{2, {1, 10}}}))
        << "level 0 rows, by the trap x 100 + level ids; trap 2's row is below the building";
    // Rows 101 and 102 both unlock at level 2 and merge into one entry for trap 1.
    EXPECT_EQ(UIBuild_TrapRankUp::LevelToUpIDS(), (UIBuild_TrapRankUp::LevelTable{{2, {1}}, {3, {10}}}));
    EXPECT_EQ(pop->unlockList, (std::vector<int>{1, 10}));
    EXPECT_FALSE(Active(pop->recTrans_NoUnlock.get()));
    // Goes through the button's own event, so the listener added in OnAwake is covered too.
    pop->button_Return->onClick().Invoke();
    Play(0.3);
    EXPECT_TRUE(pop->unlockList.empty());

    // No row unlocks at level 5, so both notices show and the list object is switched off. A
    // rebuild at this level would leave the second table empty, so its two entries prove that the
    // first build was kept.
    Build(5, 1);
    pop = Open<UIBuild_TrapRankUp>(UIBuild_TrapRankUp::Path);
    EXPECT_TRUE(Active(pop->recTrans_NoUnlock.get()));
    EXPECT_TRUE(Active(pop->recTrans_NoLevelUp.get()));
    EXPECT_FALSE(pop->loop_New->gameObject()->IsActiveSelf());
    EXPECT_EQ(UIBuild_TrapRankUp::LevelToUpIDS().size(), 2u) << "not rebuilt";
}

// Without a trap id the pop-up object still comes back but is already closed. With one, the first
// press on return switches the button off, so it can't be pressed again while the pop-up closes,
// and the next show must switch it on.
TEST_F(TrapScreenTest, TheUnlockPopUpClosesAtOnceWithoutATrapAndLocksItsReturnUntilTheNextShow) {
    auto* pop = Open<UITrapLevelUnlock>(UITrapLevelUnlock::Path);
    ASSERT_NE(pop, nullptr);
    EXPECT_FALSE(pop->IsShowing());
    pop = Open<UITrapLevelUnlock>(UITrapLevelUnlock::Path, {2});
    ASSERT_TRUE(pop->IsShowing());
    EXPECT_TRUE(pop->button_Return->interactable());
    pop->button_Return->onClick().Invoke();
    EXPECT_FALSE(pop->button_Return->interactable());
    Play(0.3);
    EXPECT_FALSE(pop->IsShowing());
    pop = Open<UITrapLevelUnlock>(UITrapLevelUnlock::Path, {3});
    EXPECT_TRUE(pop->button_Return->interactable());
}

}  // namespace
