#include "screens/roles/UIEquipmentMain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "config/CharacterEquipmentConfig.h"
#include "config/ItemConfig.h"
#include "config/RuneConfig.h"
#include "data/ItemManager.h"
#include "data/OpenFuncManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/MsgManager.h"
#include "resources/SpawnManager.h"
#include "screens/roles/ElementRune_Rank.h"
#include "screens/roles/RolesScreenTest.h"
#include "ui/ColorText.h"
#include "ui/RondixTemplateSource.h"
#include "ui/RondixVerticalRect.h"
#include "ui/UIMessageBox.h"

namespace {

/// Role 1004 at level 15 wears equipment 501 with slots opening at 1, 1, 20, 30, 40 and 50.
/// Runes lie in four chains of five ranks, type t at ids 5t - 4 to 5t (the face is 5t);
/// rank r needs 3 of the rank below (the first none), and rune n stands for item 4000 + n.
class UIEquipmentMainTest : public RolesScreenTest {
protected:
    void SetUp() override {
        RolesScreenTest::SetUp();
        SetLanguages("105,{0}级,,,,,\n106,等级{0},,,,,\n511002,符文,,,,,\n511015,{0}个{1}品质,,,,,\n"
                     "511030,不足,,,,,\n511031,最高,,,,,\n511039,{0}品,,,,,\n511088,通关{0},,,,,\n"
                     "511090,{0}级开启,,,,,\n514001,攻击,,,,,\n514002,攻速,,,,,\n514003,暴击,,,,,\n514004,暴伤,,,,,\n"
                     "700,名,,,,,\n701,型,,,,,\n");
        std::string runes = "h\nh\nh\n";
        std::string items =
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\nint,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n100,700,700,coin,0,1,0,0,1\n";
        for (int t = 1; t <= 4; ++t)
            for (int r = 1; r <= 5; ++r) {
                const int id = 5 * (t - 1) + r;
                // Rank r adds r % of its own type.
                std::string ratio;
                for (int k = 1; k <= 4; ++k) ratio += (k > 1 ? ";" : "") + std::string(k == t ? "0.0" + std::to_string(r) : "0");
                runes += std::to_string(id) + ",700," + std::to_string(t) + ",701," + std::to_string(4000 + id) + "," +
                         std::to_string(r) + "," + std::to_string(r) + "," + ratio + "," + (r == 1 ? "0" : "3") + "\n";
                items += std::to_string(4000 + id) + ",700,700,rune,2,1," + std::to_string(id) + ",0,1\n";
            }
        RuneConfig::SetString(runes);
        RuneConfig::SetValue();
        ItemConfig::SetString(items);
        ItemConfig::SetValue();
        CharacterEquipmentConfig& equip = *CharacterEquipmentConfig::GetConfigByID(501);
        equip.UnlockRoleLevel = 1;
        equip.UnlockSlotRoleLevel = {1, 1, 20, 30, 40, 50};
        equip.UnlockEntryRoleLevel = {1, 10, 20, 30};
        equip.UnlockEntryRuneNeed = {"0|0", "2|1", "3|2", "5|4"};
        equip.EntryDesc = {700, 700, 700, 700};
        equip.Name = 700;
        equip.TypeName = 701;
        ItemManager::Instance().SwitchToCloudData();
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementRune_Rank::AssetsName, "UI", 0);
        Own(1004).roleLevel = 15;
    }
    static RoleInfo& Role() { return *CharacterManager::Instance().GetRoleInfo(1004); }
    static void Hold(int rune, std::int64_t count) { ItemManager::Instance().Item().SetItem(4000 + rune, count); }
    static std::int64_t Held(int rune) { return ItemManager::Instance().Item().Item(4000 + rune); }
    UIEquipmentMain* OpenScreen() { return Open<UIEquipmentMain>(UIEquipmentMain::Path, {1004}); }
    static UIEquipmentMain::Section& Sec(UIEquipmentMain* ui, int type) { return ui->sections[static_cast<std::size_t>(type - 1)]; }
    static void Click(engine::Button* b) { ASSERT_TRUE(b && b->Press()); }
    /// The open view: "entries" or "bag", with the sections open as their types.
    static std::string View(UIEquipmentMain* ui) {
        std::string v = Shown(ui->recTrans_Entries.get()) ? "entries" : "";
        if (Shown(ui->recTrans_RuneBag.get())) {
            v += "bag";
            for (int t = 1; t <= 4; ++t)
                if (Sec(ui, t).arrow->localScale().y < 0) v += " " + std::to_string(t);
        }
        return v;
    }
    static ElementRune_Rank* Cell(UIEquipmentMain* ui, int type, int row) {
        return dynamic_cast<ElementRune_Rank*>(RondixTemplateSource::GetBindElementScript(Sec(ui, type).list.get(), row));
    }
    static bool Coloured(const engine::Text* text, engine::Color c) {
        const engine::Color t = text->color();
        return std::abs(t.r - c.r) < 0.01f && std::abs(t.g - c.g) < 0.01f && std::abs(t.b - c.b) < 0.01f;
    }
    static engine::Color MergeColor() { return *ColorText::ParseHtml(UIEquipmentMain::MergeColor); }
};

TEST_F(UIEquipmentMainTest, AShowFillsTheBaseInfoSlotsAndEntryConditions) {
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
        bool active;
        const char* condition;
    } entries[] = {{true, ""}, {true, ""}, {false, "2个3品质"}, {false, "4个5品质"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Shown(ui->entries[i].active.get()), entries[i].active);
        if (!entries[i].active) EXPECT_EQ(ui->entries[i].condition->text(), entries[i].condition);
        EXPECT_EQ(ui->entries[i].desc->text(), "名");
    }
    // An entry that needs no runes tells its role level.
    CharacterEquipmentConfig::GetConfigByID(501)->UnlockEntryRoleLevel[0] = 99;
    ui = OpenScreen();
    EXPECT_EQ(ui->entries[0].condition->text(), "99级开启");
}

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
    Click(ui->slots[1].button.get());
    EXPECT_FALSE(Shown(ui->recTrans_LockTip.get()));
    EXPECT_EQ(View(ui), "bag");
    EXPECT_EQ(ui->m_curSelectedSlotIdx, 1);
}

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
    EXPECT_EQ(cell->text_RuneRank->text(), "2品");
    EXPECT_EQ(cell->text_RuneRankDesc->text(), "攻击+2.00%");
    EXPECT_EQ(cell->text_RuneRankNum->text(), "x4");

    // The slot holding a type-3 rune closes section 1 and opens section 3 with the rune in it.
    Click(ui->slots[0].button.get());
    EXPECT_EQ(View(ui), "bag 3");
    EXPECT_EQ(ui->m_curSelectedRuneType, 3);
    EXPECT_TRUE(Shown(Sec(ui, 3).inSlot.get()));
    EXPECT_EQ(Sec(ui, 3).inSlotDesc1->text(), "3暴击符文");
    EXPECT_EQ(Sec(ui, 3).inSlotDesc2->text(), "暴击+3.00%");
    EXPECT_FALSE(Shown(Sec(ui, 3).noRune.get())) << "a slot holds a rune of the type";
    EXPECT_FALSE(Shown(Sec(ui, 3).list.get()));

    // The open header again closes it and forgets the selections of the bag.
    Click(Sec(ui, 3).header.get());
    EXPECT_EQ(View(ui), "bag");
    EXPECT_EQ(ui->m_curSelectedRuneType, -1);
}

TEST_F(UIEquipmentMainTest, ATypeWithNoRunesLeadsToTheirSource) {
    std::vector<int> tabs;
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
    EXPECT_EQ(tabs, std::vector<int>{2});
    MsgManager::Instance().UnRegister(BattleMsg::MainMenuBtnsSwith, tab);

    // A type fitted in another slot has nothing to say.
    Click(Sec(ui, 3).header.get());
    EXPECT_FALSE(Shown(Sec(ui, 3).noRune.get()));
    EXPECT_FALSE(Shown(Sec(ui, 3).inSlot.get()));
    EXPECT_FALSE(Shown(Sec(ui, 3).list.get()));
}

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

    ui->toggle_AutoAll->SetIsOn(true);
    Click(ui->button_Merge.get());
    EXPECT_EQ(Held(2), 1);
    EXPECT_EQ(Held(3), 2);
    EXPECT_EQ(ui->runeByTypes, (std::vector<int>{2, 3}));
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
    Play(0.5);

    // The top of a chain has nothing to merge into.
    Hold(5, 9);
    Click(Sec(ui, 1).header.get());
    Click(Sec(ui, 1).header.get());
    ASSERT_EQ(ui->runeByTypes, (std::vector<int>{2, 3, 5}));
    ASSERT_TRUE(Cell(ui, 1, 2));
    Click(Cell(ui, 1, 2)->button_Self.get());
    ASSERT_EQ(ui->m_curSelectedRune, 5);
    EXPECT_EQ(ui->text_Merge->text(), "9/-");
    Click(ui->button_Merge.get());
    box = Showing<UIMessageBox>(UIMessageBox::Path);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->text_Content->text(), "最高");
}

TEST_F(UIEquipmentMainTest, MergingTheLastOfARankDropsItsSelection) {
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

TEST_F(UIEquipmentMainTest, FittingAndRemovingTradeWithTheStoreAndRefreshAtOnce) {
    Hold(2, 2);
    Hold(4, 1);
    Role().EquipSlotDic = {{1, 2}};
    UIEquipmentMain* ui = OpenScreen();
    EXPECT_EQ(ui->text_Level->text(), "等级3");
    Click(ui->slots[1].button.get());
    EXPECT_EQ(View(ui), "bag 1");
    Click(Cell(ui, 1, 1)->button_Self.get());
    ASSERT_EQ(ui->m_curSelectedRune, 4);
    Click(ui->button_Install.get());
    EXPECT_EQ(Role().EquipSlotDic.at(1), 4);
    EXPECT_EQ(Held(4), 0);
    EXPECT_EQ(Held(2), 3) << "the replaced rune went back to the store";
    EXPECT_EQ(ui->text_Level->text(), "等级5");
    EXPECT_EQ(ui->text_RuneAdd[0]->text(), "+4.00%");
    EXPECT_EQ(ui->slots[1].runeLevel->text(), "4");
    EXPECT_EQ(ui->runeByTypes, std::vector<int>{2}) << "the last rune 4 left the list";
    EXPECT_EQ(ui->m_curSelectedRune, -1);
    EXPECT_FALSE(Shown(ui->button_Install.get()));

    Click(Sec(ui, 1).remove.get());
    EXPECT_TRUE(Role().EquipSlotDic.empty());
    EXPECT_EQ(Held(4), 1);
    EXPECT_EQ(ui->text_Level->text(), "等级1");
    EXPECT_TRUE(Shown(ui->slots[1].add.get()));
    EXPECT_FALSE(Shown(Sec(ui, 1).inSlot.get()));
    EXPECT_EQ(ui->runeByTypes, (std::vector<int>{2, 4}));

    // Back to the entries with a rune selected: nothing stays selected.
    Click(Cell(ui, 1, 0)->button_Self.get());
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
