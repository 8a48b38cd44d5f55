/*
 * Drives the fragment pop-up through the real UIManager against a one-level table and checks what
 * the player sees and what is written back. The fixture seeds the level's pick, shows the pop-up
 * with a callback that counts in redraws, and finds cells by fragment id. Taps then go through the
 * cells' own hit zones.
 */
#include "screens/instances/charfrag/UICharFragInstanceChooseFragPopup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "screens/instances/charfrag/CharFragHubTest.h"
#include "ui/widgets/ExComParts.h"
#include "ui/listview/RondixTemplateSource.h"

namespace {

using Popup = UICharFragInstanceChooseFragPopup;
using Cell = ElementCharFragInstanceChooseFragItem;

// Level 1 pays out one of 2004 (role 1004, not owned, item colour 4), 2001 (role 1001)
// and 2003 (role 1003); roles 1001 and 1003 are owned.
class UICharFragInstanceChooseFragPopupTest : public CharFragHubTest {
protected:
    void SetUp() override {
        CharFragHubTest::SetUp();
        CharacterManager::Instance().UnlockRole(1003, false);
        // The run of 25 commas leaves the row's remaining columns empty. SetString only supplies
        // the text, so SetValue has to follow it.
        CharFragInstanceLevelConfig::SetString(Header() + "1,602101,,,100003,-1,0," + std::to_string(quality) +
                                               ",2004;2001;2003,5,2;3,1|1;99|1" + std::string(25, ',') + "\n");
        CharFragInstanceLevelConfig::SetValue();
    }
    Popup* Show(int pick) {
        // The pick must be in place before Show, since OnShow copies it into curSelect.
        Mode().GetLevelById(1)->ChoosedFrag = pick;
        // The lambda is wrapped explicitly because the pop-up asks for a std::function<void()>,
        // and an argument is found by its exact type.
        auto* popup = dynamic_cast<Popup*>(
            UIManager::Instance().Show(Popup::Path, {1, std::function<void()>([this] { ++redraws; })}));
        EXPECT_TRUE(popup && popup->IsShowing());
        return popup;
    }
    /// The list's cells by the fragment they show.
    static std::map<int, Cell*> Cells(Popup* popup) {
        std::map<int, Cell*> cells;
        // Cells that were never filled still have frag -1 and are skipped.
        for (auto& [id, element] : RondixTemplateSource::ScrollElementDict()[popup->list->ListId()])
            if (auto* cell = dynamic_cast<Cell*>(element.get()); cell && cell->frag > 0)
                cells[cell->frag] = cell;
        return cells;
    }
    static bool Grey(Cell* cell) { return ScreenTestBase::Grey(cell->bg.get()); }

    int redraws = 0;
};

TEST_F(UICharFragInstanceChooseFragPopupTest, ThePoolListsOwnedRolesFirstGreysTheRestAndHighlightsThePick) {
    Popup* popup = Show(2003);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->curSelect, 2003);
    // The table lists 2004 first; it moves to the end because role 1004 is not owned, while 2001
    // and 2003 keep their order.
    EXPECT_EQ(popup->pool, (std::vector<int>{2001, 2003, 2004}));
    std::map<int, Cell*> cells = Cells(popup);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(On(cells[2003]->select));
    EXPECT_FALSE(On(cells[2001]->select));
    EXPECT_FALSE(Grey(cells[2001]));
    EXPECT_TRUE(Grey(cells[2004]));
    EXPECT_TRUE(cells[2004]->bg->enabled()) << "item colour 4 has the background";
    EXPECT_FALSE(cells[2001]->bg->enabled());
    for (auto& [frag, cell] : cells) EXPECT_EQ(cell->linkedTrans()->gameObject()->name(), std::to_string(frag));

    Tap(cells[2004]->hitzone);
    EXPECT_EQ(LastToast(), Formula::GetLanguage(640017));
    EXPECT_EQ(popup->curSelect, 2003) << "an unowned role's fragment cannot be highlighted";
}

TEST_F(UICharFragInstanceChooseFragPopupTest, OnlyChooseWritesThePickAndBothWaysOutRedrawTheHub) {
    Popup* popup = Show(2003);
    ASSERT_TRUE(popup);
    std::map<int, Cell*> cells = Cells(popup);
    Tap(cells[2001]->hitzone);
    EXPECT_EQ(popup->curSelect, 2001);
    Tap(popup->button_Return);
    // Ten frames of 0.05 make half a second, which lets the close finish before the pop-up's state
    // is checked.
    engine::Loop::StepFrames(10, 0.05);
    EXPECT_EQ(Mode().GetLevelById(1)->ChoosedFrag, 2003) << "Return keeps the old pick";
    EXPECT_EQ(redraws, 1);
    EXPECT_FALSE(popup->IsShowing());

    popup = Show(2003);
    Tap(Cells(popup)[2001]->hitzone);
    Tap(popup->button_Choose);
    engine::Loop::StepFrames(10, 0.05);
    EXPECT_EQ(Mode().GetLevelById(1)->ChoosedFrag, 2001);
    // The counter runs on through the test: one from Return, one from Choose.
    EXPECT_EQ(redraws, 2);
    EXPECT_EQ(popup->curLevelId, -1) << "the level is dropped on close";

    popup = Show(-1);
    Tap(popup->button_Choose);
    EXPECT_EQ(Mode().GetLevelById(1)->ChoosedFrag, -1) << "nothing highlighted leaves no pick";
}

TEST_F(UICharFragInstanceChooseFragPopupTest, TappingTheHighlightedFragmentDoesNotRedrawTheList) {
    Popup* popup = Show(2001);
    ASSERT_TRUE(popup);
    Cell* picked = Cells(popup)[2001];
    // The marker is hidden by hand as a probe: a redraw would show it again, so finding it still
    // off after the tap proves that the list was left alone.
    ExComParts::Show(picked->select, false);
    Tap(picked->hitzone);
    EXPECT_FALSE(On(picked->select));
    Tap(Cells(popup)[2003]->hitzone);
    EXPECT_TRUE(On(Cells(popup)[2003]->select));
    EXPECT_FALSE(On(picked->select));
}

TEST_F(UICharFragInstanceChooseFragPopupTest, ALevelTheListDoesNotHoldIsRefusedWithALogLine) {
    UIManager::Instance().Show(Popup::Path, {99});
    EXPECT_TRUE(Logged(std::string(Popup::Path) + ": shown without a level of the instance"));
    auto* popup = dynamic_cast<Popup*>(UIManager::Instance().GetUIByName(Popup::Path));
    // Either outcome passes: no pop-up under that path, or one that is not showing.
    EXPECT_FALSE(popup && popup->IsShowing());
}

}  // namespace
