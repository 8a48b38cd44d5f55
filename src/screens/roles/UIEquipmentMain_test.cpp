/*
 * Drives the equipment screen mostly as a player would, pressing slots, section headers, rune
 * cells and action buttons, and checks both what is shown and what changed in the role and the
 * rune store. A typical test first puts runes in the store or the role's slots, then opens the
 * screen, picks a slot to reach the bag, opens a type's section and selects a rune. That order
 * matters: merging and fitting act on the selected rune, and the section lists are built from the
 * store when they open or refresh.
 */
#include "screens/roles/UIEquipmentMain.h"

#include <gtest/gtest.h>

#include "screens/roles/UIEquipmentMainTest.h"

namespace {

TEST_F(UIEquipmentMainTest, AShowFillsTheBaseInfoSlotsAndEntryConditions) {
    // Rune 3 is type 1, rank 3 and rune 12 is type 3, rank 2, so bonuses of 3 % and 2 % are
    // expected for those types and nothing for type 2.
    Role().EquipSlotDic = {{0, 3}, {1, 12}};
    UIEquipmentMain* ui = OpenScreen();
    ASSERT_TRUE(ui);
    EXPECT_EQ(View(ui), "entries");
    EXPECT_TRUE(Shown(ui->button_Return.get()));
    EXPECT_FALSE(Shown(ui->button_Back.get()));
    EXPECT_FALSE(Shown(ui->recTrans_LockTip.get()));
    EXPECT_EQ(ui->text_Name->text(), "名");
    // 1 + the fitted runes' levels 3 and 2.
    EXPECT_EQ(ui->text_Level->text(), "等级6");
    EXPECT_EQ(ui->text_RuneAdd[0]->text(), "+3.00%");
    EXPECT_EQ(ui->text_RuneAdd[2]->text(), "+2.00%");
    EXPECT_EQ(ui->text_RuneAdd[1]->text(), "+0.00%");
    // The role's level 15 passes the first two slot levels (1 and 1) but not the third, 20.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(ui->slots[i].locked.get()), i >= 2);
        EXPECT_EQ(Shown(ui->slots[i].unlocked.get()), i < 2);
    }
    EXPECT_TRUE(Shown(ui->slots[0].runeIcon.get()));
    EXPECT_FALSE(Shown(ui->slots[0].add.get()));
    EXPECT_EQ(ui->slots[0].runeLevel->text(), "3");

    // Entry conditions: quality 2, one rune (met with rune 3 of quality 3, but level 10 is
    // reached), quality 3 twice, and quality 5 four times at level 30.
    const struct {
        // The configured pair and the shown text have opposite orders: 3|2 is quality then count,
        // while the text puts the count first, giving 2个3品质.
        bool active;
        const char* condition;
    } entries[] = {{true, ""}, {true, ""}, {false, "2个3品质"}, {false, "4个5品质"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(ui->entries[i].active.get()), entries[i].active);
        if (!entries[i].active) {
            EXPECT_EQ(ui->entries[i].condition->text(), entries[i].condition);
        }
        EXPECT_EQ(ui->entries[i].desc->text(), "名");
    }
    // An entry that needs no runes tells its role level.
    CharacterEquipmentConfig::GetConfigByID(501)->UnlockEntryRoleLevel[0] = 99;
    // The config is read again on a show, so the new level 99 takes effect; with the pair 0|0
    // there is no rune condition to print.
    ui = OpenScreen();
    EXPECT_EQ(ui->entries[0].condition->text(), "99级开启");
}

// Slot 4 opens at level 40, so pressing it at level 15 brings up the tip at that slot's own anchor
// and leaves both view and selection alone. Selecting a slot is what switches from the entries to
// the bag.
TEST_F(UIEquipmentMainTest, ALockedSlotOnlyShowsItsTipAndTheSelectedSlotOnlyHidesIt) {
    UIEquipmentMain* ui = OpenScreen();
    Click(ui->slots[4].button.get());
    EXPECT_TRUE(Shown(ui->recTrans_LockTip.get()));
    EXPECT_EQ(ui->text_LockTip->text(), "40级");
    EXPECT_EQ(ui->recTrans_LockTip->position(), ui->slots[4].tipAnchor->position());
    EXPECT_EQ(View(ui), "entries");
    EXPECT_EQ(ui->m_curSelectedSlotIdx, -1);
    Click(ui->button_LockTipClose.get());
    EXPECT_FALSE(Shown(ui->recTrans_LockTip.get()));

    // An empty slot from the entries view: the bag with every section closed.
    Click(ui->slots[1].button.get());
    EXPECT_EQ(View(ui), "bag");
    EXPECT_TRUE(Shown(ui->button_Back.get()));
    EXPECT_FALSE(Shown(ui->button_Return.get()));
    EXPECT_TRUE(Shown(ui->slots[1].select.get()));
    Click(ui->slots[3].button.get());
    EXPECT_TRUE(Shown(ui->recTrans_LockTip.get()));
    // Slot 1 is already selected, so this press takes away the tip raised by slot 3 and must not
    // rebuild or leave the bag.
    Click(ui->slots[1].button.get());
    EXPECT_FALSE(Shown(ui->recTrans_LockTip.get()));
    EXPECT_EQ(View(ui), "bag");
    EXPECT_EQ(ui->m_curSelectedSlotIdx, 1);
}

// Type 1 covers runes 1 to 5, so of the four store entries just 2 and 4 qualify: 3 has a count of
// 0 and 7 is type 2. Rune 13, type 3 and rank 3, sits in slot 0 and is not in the store.
TEST_F(UIEquipmentMainTest, ASectionListsTheOwnedRunesOfItsTypeAndASlotWithARuneOpensItsOwn) {
    Hold(2, 4);
    Hold(3, 0);  // held at 0: never listed
    Hold(4, 1);
    Hold(7, 5);  // another type
    Role().EquipSlotDic = {{0, 13}};
    UIEquipmentMain* ui = OpenScreen();
    Click(ui->slots[1].button.get());
    Click(Sec(ui, 1).header.get());
    EXPECT_EQ(View(ui), "bag 1");
    EXPECT_EQ(ui->runeByTypes, (std::vector<int>{2, 4}));
    EXPECT_TRUE(Shown(Sec(ui, 1).list.get()));
    EXPECT_FALSE(Shown(Sec(ui, 1).inSlot.get())) << "the selected slot is empty";
    ElementRune_Rank* cell = Cell(ui, 1, 0);
    ASSERT_TRUE(cell);
    // Row 0 is rune 2: rank 2, a 2 % attack bonus and four held.
    EXPECT_EQ(cell->text_RuneRank->text(), "2品");
    EXPECT_EQ(cell->text_RuneRankDesc->text(), "攻击+2.00%");
    EXPECT_EQ(cell->text_RuneRankNum->text(), "x4");

    // The slot holding a type-3 rune closes section 1 and opens section 3 with the rune in it.
    Click(ui->slots[0].button.get());
    EXPECT_EQ(View(ui), "bag 3");
    EXPECT_EQ(ui->m_curSelectedRuneType, 3);
    EXPECT_TRUE(Shown(Sec(ui, 3).inSlot.get()));
    // Made of the rune's 3, the type name from text 514003 and the word from text 511002.
    EXPECT_EQ(Sec(ui, 3).inSlotDesc1->text(), "3暴击符文");
    EXPECT_EQ(Sec(ui, 3).inSlotDesc2->text(), "暴击+3.00%");
    EXPECT_FALSE(Shown(Sec(ui, 3).noRune.get())) << "a slot holds a rune of the type";
    // The fitted rune 13 does not count as held, so type 3 has nothing to list.
    EXPECT_FALSE(Shown(Sec(ui, 3).list.get()));

    // The open header again closes it and forgets the selections of the bag.
    Click(Sec(ui, 3).header.get());
    EXPECT_EQ(View(ui), "bag");
    EXPECT_EQ(ui->m_curSelectedRuneType, -1);
}

TEST_F(UIEquipmentMainTest, ATypeWithNoRunesLeadsToTheirSource) {
    std::vector<int> tabs;
    // Records the first argument of each message, or -1 for one without arguments. The lambda
    // holds tabs by reference, so the handler has to be unregistered before this test returns.
    MsgManager::Handler tab = MsgManager::MsgDelegate::Make([&](MsgArgs* args) { tabs.push_back(args ? args->Get<int>(0) : -1); });
    MsgManager::Instance().Register(BattleMsg::MainMenuBtnsSwith, tab);
    Role().EquipSlotDic = {{0, 13}};
    UIEquipmentMain* ui = OpenScreen();
    Click(ui->slots[1].button.get());
    Click(Sec(ui, 2).header.get());
    EXPECT_TRUE(Shown(Sec(ui, 2).noRune.get()));
    EXPECT_TRUE(Shown(Sec(ui, 2).noRuneLocked.get()));
    EXPECT_FALSE(Shown(Sec(ui, 2).noRuneUnlocked.get()));
    // Function 137 opens at stage 100001 of chapter 1; the test's player has not cleared it.
    EXPECT_EQ(Sec(ui, 2).noRuneCondition->text(), "通关1-1");
    Click(Sec(ui, 2).toStages.get());
    // Comparing the whole vector also proves that the message went out once.
    EXPECT_EQ(tabs, std::vector<int>{2});
    MsgManager::Instance().UnRegister(BattleMsg::MainMenuBtnsSwith, tab);

    // A type fitted in another slot has nothing to say.
    Click(Sec(ui, 3).header.get());
    // Rune 13 is in slot 0 while the empty slot 1 is selected: the type is not missing, the
    // selected slot has no rune to show, and the store has none to list.
    EXPECT_FALSE(Shown(Sec(ui, 3).noRune.get()));
    EXPECT_FALSE(Shown(Sec(ui, 3).inSlot.get()));
    EXPECT_FALSE(Shown(Sec(ui, 3).list.get()));
}

// Walks one chain through a merge that succeeds, one that is short and one at the top. The 8
// written to rank 2's row is a decoy: if the screen read the selected rune's own need, the text
// would be 7/8.
TEST_F(UIEquipmentMainTest, MergingCountsAgainstTheNextRanksNeed) {
    // The merge text shows what the merge tests: rank 3 needs 3 of rank 2, whatever rank
    // 2's own row says.
    RuneConfig::GetConfigByID(2)->EvolutionRuneNeed = 8;
    Hold(2, 7);
    UIEquipmentMain* ui = OpenScreen();
    Click(ui->slots[1].button.get());
    Click(Sec(ui, 1).header.get());
    Click(Cell(ui, 1, 0)->button_Self.get());
    EXPECT_TRUE(Shown(Cell(ui, 1, 0)->recTrans_Select.get()));
    EXPECT_TRUE(Shown(ui->button_Install.get()));
    EXPECT_TRUE(Shown(ui->button_Merge.get()));
    EXPECT_EQ(ui->text_Merge->text(), "7/3");
    EXPECT_TRUE(Coloured(ui->text_Merge.get(), MergeColor()));

    // With the toggle on, one press merges as often as the count allows: 7 / 3 gives two merges,
    // using 6 runes, leaving 1 of rank 2 and making 2 of rank 3. The toggle is expected to be off
    // again afterwards.
    ui->toggle_AutoAll->SetIsOn(true);
    Click(ui->button_Merge.get());
    EXPECT_EQ(Held(2), 1);
    EXPECT_EQ(Held(3), 2);
    EXPECT_EQ(ui->runeByTypes, (std::vector<int>{2, 3}));
    // One rune 2 is left, so it stays selected, and the text turns red because 1 is below 3.
    EXPECT_EQ(ui->text_Merge->text(), "1/3");
    EXPECT_TRUE(Coloured(ui->text_Merge.get(), Formula::Red));
    EXPECT_FALSE(ui->toggle_AutoAll->isOn());

    // Short: the box says so and nothing changes.
    Click(ui->button_Merge.get());
    auto* box = Showing<UIMessageBox>(UIMessageBox::Path);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text_Content->text(), "不足");
    EXPECT_FALSE(Shown(box->button_Cancel.get()));
    EXPECT_EQ(Held(2), 1);
    box->OnClickConfirm();
    // Lets time pass after the confirm, before the later steps look for a message box again.
    Play(0.5);

    // The top of a chain has nothing to merge into.
    Hold(5, 9);
    Click(Sec(ui, 1).header.get());
    Click(Sec(ui, 1).header.get());
    ASSERT_EQ(ui->runeByTypes, (std::vector<int>{2, 3, 5}));
    ASSERT_TRUE(Cell(ui, 1, 2));
    Click(Cell(ui, 1, 2)->button_Self.get());
    ASSERT_EQ(ui->m_curSelectedRune, 5);
    // The need is 0 at the top of a chain, and it is shown as a dash.
    EXPECT_EQ(ui->text_Merge->text(), "9/-");
    Click(ui->button_Merge.get());
    box = Showing<UIMessageBox>(UIMessageBox::Path);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text_Content->text(), "最高");
}

TEST_F(UIEquipmentMainTest, MergingTheLastOfARankDropsItsSelection) {
    // Exactly one merge's worth: 3 - 3 = 0 takes rune 2 off the list. A selection kept here would
    // point at a rune no longer held, so it must return to -1 and take both action buttons with
    // it.
    Hold(2, 3);
    UIEquipmentMain* ui = OpenScreen();
    Click(ui->slots[1].button.get());
    Click(Sec(ui, 1).header.get());
    Click(Cell(ui, 1, 0)->button_Self.get());
    Click(ui->button_Merge.get());
    EXPECT_EQ(ui->runeByTypes, std::vector<int>{3});
    EXPECT_EQ(ui->m_curSelectedRune, -1);
    EXPECT_FALSE(Shown(ui->button_Install.get()));
    EXPECT_FALSE(Shown(ui->button_Merge.get()));
}

// Follows the store count through a swap and a removal. Slot 1 wears rune 2 at the start, so the
// level is 1 + 2 = 3, and pressing the slot opens section 1 directly.
TEST_F(UIEquipmentMainTest, FittingAndRemovingTradeWithTheStoreAndRefreshAtOnce) {
    Hold(2, 2);
    Hold(4, 1);
    Role().EquipSlotDic = {{1, 2}};
    UIEquipmentMain* ui = OpenScreen();
    EXPECT_EQ(ui->text_Level->text(), "等级3");
    Click(ui->slots[1].button.get());
    EXPECT_EQ(View(ui), "bag 1");
    // The list is {2, 4}, so row 1 is rune 4.
    Click(Cell(ui, 1, 1)->button_Self.get());
    ASSERT_EQ(ui->m_curSelectedRune, 4);
    Click(ui->button_Install.get());
    EXPECT_EQ(Role().EquipSlotDic.at(1), 4);
    EXPECT_EQ(Held(4), 0);
    // Two were held and the one taken out of slot 1 makes three; the new rune 4 went from 1 to 0.
    EXPECT_EQ(Held(2), 3) << "the replaced rune went back to the store";
    EXPECT_EQ(ui->text_Level->text(), "等级5");
    EXPECT_EQ(ui->text_RuneAdd[0]->text(), "+4.00%");
    EXPECT_EQ(ui->slots[1].runeLevel->text(), "4");
    EXPECT_EQ(ui->runeByTypes, std::vector<int>{2}) << "the last rune 4 left the list";
    EXPECT_EQ(ui->m_curSelectedRune, -1);
    EXPECT_FALSE(Shown(ui->button_Install.get()));

    Click(Sec(ui, 1).remove.get());
    // Removing erases the slot's entry instead of leaving a zero in it, and with no rune fitted
    // the level falls back to its base of 1.
    EXPECT_TRUE(Role().EquipSlotDic.empty());
    EXPECT_EQ(Held(4), 1);
    EXPECT_EQ(ui->text_Level->text(), "等级1");
    EXPECT_TRUE(Shown(ui->slots[1].add.get()));
    EXPECT_FALSE(Shown(Sec(ui, 1).inSlot.get()));
    EXPECT_EQ(ui->runeByTypes, (std::vector<int>{2, 4}));

    // Back to the entries with a rune selected: nothing stays selected.
    Click(Cell(ui, 1, 0)->button_Self.get());
    // Going back has to clear slot, type and rune together; the next visit to the bag would
    // otherwise start with an old choice.
    Click(ui->button_Back.get());
    EXPECT_EQ(View(ui), "entries");
    EXPECT_EQ(ui->m_curSelectedSlotIdx, -1);
    EXPECT_EQ(ui->m_curSelectedRuneType, -1);
    EXPECT_EQ(ui->m_curSelectedRune, -1);
    EXPECT_FALSE(Shown(ui->button_Install.get()));
    EXPECT_FALSE(Shown(ui->button_Merge.get()));
    EXPECT_FALSE(Shown(ui->slots[1].select.get()));
}

TEST_F(UIEquipmentMainTest, WithTheExpeditionOpenAMissingTypeLeadsToItsMapOverNothingElse) {
    // Unlocking, installing and one loop step come before the screen opens, and HasUnlock is
    // asserted because the section chooses its panel by that state. No rune is fitted or held, so
    // type 4 counts as missing.
    OpenFuncManager::Instance().UnlockFuncID(ExpeditionInstanceManager::FUNC_ID);
    ExpeditionInstanceManager::Instance().Install();
    engine::Loop::Step(0.02);
    ASSERT_TRUE(ExpeditionInstanceManager::Instance().HasUnlock());
    UIEquipmentMain* ui = OpenScreen();
    Click(ui->slots[0].button.get());
    Click(Sec(ui, 4).header.get());
    EXPECT_TRUE(Shown(Sec(ui, 4).noRuneUnlocked.get()));
    EXPECT_FALSE(Shown(Sec(ui, 4).noRuneLocked.get()));
    Click(Sec(ui, 4).toExpedition.get());
    EXPECT_FALSE(ui->IsShowing()) << "every screen closed first";
    // The map screen is built elsewhere; asking for it is what this screen does.
    EXPECT_TRUE(Logged(std::string("cannot open ") + UIEquipmentMain::ExpeditionMapPath));
    ExpeditionInstanceManager::Instance().Uninstall();
}

}  // namespace
