/*
 * Drives the list cells by hand, with no list view around them. The fixture binds a cell to a copy
 * of its sample template, and Paint broadcasts the scroll message that makes the cell of that row
 * fill itself. The stage cells share one probe screen, so a press on a toggle shows up in its
 * selected index and in its refresh count. The cells are locals of the test bodies, while the
 * screen and the templates belong to the fixture and outlive them.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/progression/MainLevelTest.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/Template.h"
#include "engine/testing/SampleData.h"
#include "framework/InternalEvent.h"
#include "screens/battle/ElementLevelSelectItem.h"
#include "screens/battle/ElementResultSuccessReward.h"
#include "screens/battle/ElementSceneFriendBuff.h"
#include "screens/battle/ElementSceneLootBuff.h"
#include "screens/battle/ElementSceneWishBuff.h"
#include "screens/battle/UILevelChild.h"
#include "ui/core/UiComponents.h"

namespace {

/// Counts the detail refreshes that a selection causes.
class LevelChildProbe : public UILevelChild {
public:
    // Tests set this back to zero after their own SetCurSelectedIndex calls, so that what it
    // counts from then on comes from the cells.
    int refreshes = 0;

protected:
    void OnRefresh() override { ++refreshes; }
};

/// The cells over copies of the sample templates, on a stage table of one chapter of
/// three stages (the third a boss) and a second chapter of one.
class BattleCellsTest : public MainLevelTest {
protected:
    // The cells register under this list number and Paint sends it as the first message argument,
    // so both must use the same one.
    static constexpr int List = 41;

    void SetUp() override {
        MainLevelTest::SetUp();
        UiComponents::Register();
        SetStages({{{"ID", "100001"}, {"Chapter", "1"}},
                   {{"ID", "100002"}, {"Chapter", "1"}},
                   {{"ID", "100003"}, {"Chapter", "1"}, {"IsBossLevel", "1"}},
                   {{"ID", "100101"}, {"Chapter", "2"}}});
        // The current stage is the second row: row 0 lies before it, row 1 is at it and the boss
        // in row 2 is still ahead, which gives each row of the first chapter a different look.
        InstallAt(100002);
        screen.CurSelectedChapter = 1;
        screen.toggleGroup = engine::SceneObject::Create("Group")->AddComponent<engine::ToggleGroup>();
    }

    /// A copy of the sample template at `path`.
    engine::UiRect* Copy(const std::string& path) {
        std::ifstream file(engine::testing::SampleDataDir() + "/Resources/" + path + ".json");
        const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        // The fixture keeps the template for the whole test. The vector holds pointers, so its
        // growth never moves a template that a copy was made from.
        templates.push_back(engine::Template::FromJson(path, text));
        engine::SceneObject* root = engine::Instantiate(templates.back().get());
        // Gives null when nothing was instantiated or when the root's transform is not a UiRect.
        return root ? dynamic_cast<engine::UiRect*>(root->transform()) : nullptr;
    }
    /// A stage cell of the screen's list for `row`, bound as the list view binds it.
    std::unique_ptr<ElementLevelSelectItem> LevelCell(int row) {
        auto cell = std::make_unique<ElementLevelSelectItem>();
        cell->levelChildui = &screen;
        // Set before RegisterEvent, because the binding hands the group to the toggle: the first
        // test finds it there before any paint.
        cell->toggleGroup = screen.toggleGroup;
        cell->index = row;
        cell->RegisterEvent(List, Copy(ElementLevelSelectItem::AssetsName));
        return cell;
    }
    static void Paint(int row) {
        // The broadcast is done when it returns, so the arguments can live on the stack and a test
        // can check the cell straight away.
        MsgArgs args(MsgArgs::Array{List, row});
        MsgManager::Instance().Broadcast(InternalEvent::UI_SCROLL_ELEMENT, &args);
    }
    static bool Shown(const engine::Ref<engine::UiRect>& t) { return t->gameObject()->IsActiveSelf(); }
    // Reads the width. Cells are 46 wide normally and 69, one and a half times as much, when
    // selected.
    static float Side(const ElementLevelSelectItem& c) { return c.recTrans->sizeOffset().x; }

    LevelChildProbe screen;
    std::vector<std::unique_ptr<engine::Template>> templates;
};

TEST_F(BattleCellsTest, StageCellsShowTheirNumberMarksAndTheSelection) {
    screen.SetCurSelectedIndex(1);
    // Drops whatever the selection call above counted.
    screen.refreshes = 0;
    std::vector<std::unique_ptr<ElementLevelSelectItem>> cells;
    for (int row = 0; row < 3; ++row) cells.push_back(LevelCell(row));
    ASSERT_TRUE(cells[0]->toggle_self && cells[0]->text_Level && cells[0]->recTrans_Boss && cells[0]->recTrans_Completed);
    EXPECT_EQ(cells[0]->toggle_self->group(), screen.toggleGroup.get());

    const struct {
        const char* number;
        bool on, boss, cleared;
        float side;
    } rows[] = {
        {"1", false, false, true, 46},   // before the current stage
        {"2", true, false, false, 69},   // the current stage, selected
        {"3", false, true, false, 46},   // a boss not reached yet
    };
    // The second pass paints toggles that already have their final state, so a repaint must change
    // nothing and report nothing.
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = 0; row < 3; ++row) Paint(row);
        for (int row = 0; row < 3; ++row) {
            SCOPED_TRACE(row);
            const auto& c = *cells[row];
            EXPECT_EQ(c.text_Level->text(), rows[row].number);
            EXPECT_EQ(c.toggle_self->isOn(), rows[row].on);
            EXPECT_EQ(Shown(c.recTrans_Boss), rows[row].boss);
            EXPECT_EQ(Shown(c.recTrans_Completed), rows[row].cleared);
            EXPECT_FLOAT_EQ(Side(c), rows[row].side);
            EXPECT_FLOAT_EQ(c.recTrans->sizeOffset().y, rows[row].side);
        }
    }
    EXPECT_EQ(screen.refreshes, 0) << "painting, even the selected row again, is not a press";
    EXPECT_EQ(screen.CurSelectedIndex(), 1);

    // The screen moves the selection itself, then repaints its rows.
    screen.SetCurSelectedIndex(0);
    screen.refreshes = 0;
    // These paints flip the toggles of rows 0 and 1. If a cell took that for a press, the index or
    // the refresh count would move.
    for (int row = 0; row < 3; ++row) Paint(row);
    EXPECT_EQ(screen.refreshes, 0);
    EXPECT_EQ(screen.CurSelectedIndex(), 0);
    EXPECT_TRUE(cells[0]->toggle_self->isOn());
    EXPECT_FLOAT_EQ(Side(*cells[0]), 69);
    EXPECT_FALSE(cells[1]->toggle_self->isOn());
    EXPECT_FLOAT_EQ(Side(*cells[1]), 46);
    EXPECT_EQ(cells[0]->toggle_self->onValueChanged().listenerCount(), 1) << "one listener however often painted";

    // With 100003 as the current stage, 100002 in row 1 counts as passed. Its mark appears with
    // the next paint of that row.
    Data().currentStage = 100003;
    Paint(1);
    EXPECT_TRUE(Shown(cells[1]->recTrans_Completed)) << "cleared once the current stage moved on";
}

TEST_F(BattleCellsTest, PressingAStageSelectsItAndShrinksTheOneBefore) {
    screen.SetCurSelectedIndex(0);
    screen.refreshes = 0;
    auto first = LevelCell(0);
    auto second = LevelCell(1);
    std::vector<int> clicked;
    second->RegistClickCallback([&](int row) { clicked.push_back(row); });
    Paint(0);
    Paint(1);

    engine::PointerEvent tap;
    // One tap must do everything without a paint in between: select the row, refresh once, call
    // the callback with the row, grow this cell and shrink the other.
    second->toggle_self->OnPointerClick(tap);
    EXPECT_EQ(screen.CurSelectedIndex(), 1);
    EXPECT_EQ(screen.refreshes, 1);
    EXPECT_EQ(clicked, std::vector<int>{1});
    EXPECT_FLOAT_EQ(Side(*second), 69);
    EXPECT_FLOAT_EQ(Side(*first), 46);
    EXPECT_FALSE(first->toggle_self->isOn());

    second->toggle_self->OnPointerClick(tap);
    EXPECT_EQ(screen.refreshes, 1) << "the stage that is on stays on";

    // Taken before the reset, as the cell's own reference goes with the cell. The toggle belongs
    // to the scene copy and stays alive.
    engine::Ref<engine::Toggle> toggle = first->toggle_self;
    first.reset();
    EXPECT_EQ(toggle->onValueChanged().listenerCount(), 0) << "a dropped cell leaves its toggle";
}

TEST_F(BattleCellsTest, RewardRowsHandTheirRowToTheScreenAndBuffCellsOnlyBind) {
    ElementResultSuccessReward reward;
    std::vector<std::pair<ElementResultSuccessReward*, int>> filled;
    reward.refreshItem = [&](ElementResultSuccessReward* cell, int row) { filled.emplace_back(cell, row); };
    // The callback and the row are in place before the cell starts to listen. Of the two paints
    // below only row 2 matches, so one entry is expected.
    reward.index = 2;
    reward.RegisterEvent(List, Copy(ElementResultSuccessReward::AssetsName));
    EXPECT_TRUE(reward.recTrans_Image_BgFrag && reward.recTrans_Image_BgOther && reward.exCom_ItemIcon &&
                reward.text_Num && reward.text_Name && reward.recTrans_New && reward.image_New);
    Paint(1);
    Paint(2);
    EXPECT_EQ(filled, (std::vector<std::pair<ElementResultSuccessReward*, int>>{{&reward, 2}}));

    // The buff cells find their parts in the constructor, before any RegisterEvent.
    ElementSceneFriendBuff bond(Copy(ElementSceneFriendBuff::AssetsName));
    EXPECT_TRUE(bond.image_self && bond.button_self);
    ElementSceneLootBuff loot(Copy(ElementSceneLootBuff::AssetsName));
    EXPECT_TRUE(loot.image_BG1 && loot.button_BG1 && loot.image_LootBuffIcon1 && loot.button_LootBuffIcon1 &&
                loot.text_BuffLevel1);
    ElementSceneWishBuff wish(Copy(ElementSceneWishBuff::AssetsName));
    EXPECT_TRUE(wish.img_BG && wish.img_WishIcon);

    // The text is set first. Neither the binding nor a paint of the cell's own row may overwrite
    // it.
    loot.text_BuffLevel1->SetText("×3");
    loot.index = 0;
    loot.RegisterEvent(List, loot.recTrans.get());
    Paint(0);
    EXPECT_EQ(loot.text_BuffLevel1->text(), "×3") << "the HUD's to fill";
}

}  // namespace
