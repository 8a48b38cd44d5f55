/*
 * Shows the item chooser, taps its cells, and checks the marked rows, the remaining-choices text
 * and the choice handed back. Show packs the arguments and keeps the reported choice in answer;
 * Rows and Desc read what the popup displays, and Tap presses a cell's button. Play lets time pass
 * so that a closing popup is gone before IsShowing is checked.
 */
#include "ui/popups/UIChooseItemPopup.h"

#include <gtest/gtest.h>

#include <optional>

#include "config/ItemConfig.h"
#include "resources/SpawnManager.h"
#include "ui/cells/ElementChooseItem.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

using Choice = UIChooseItemPopup::Choice;

class ChooserTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        // Three header lines come first and the items follow. Only 100, 103 and 106 are defined,
        // the ids the tests offer.
        ItemConfig::SetString(
            "ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
            "int,int,int,string,int,int,int,int,int\n"
            "ID,a,b,c,d,e,f,g,h\n"
            "100,1,1,coin,0,1,0,0,1\n"
            "103,1,1,brick,0,1,0,0,1\n"
            "106,1,1,wood,0,1,0,0,1\n");
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementChooseItem::AssetsName, "UI", 0);
        InstallScreens();
    }
    // Arguments go in the order ids, counts, number of choices allowed, callback. The callback
    // captures this fixture, so it must not run after the test has ended.
    UIChooseItemPopup* Show(std::vector<int> ids, std::vector<int> nums, int count) {
        return dynamic_cast<UIChooseItemPopup*>(UIManager::Instance().Show(
            UIChooseItemPopup::Path, {std::move(ids), std::move(nums), count,
                                      UIChooseItemPopup::CallBack([this](const Choice& c) { answer = c; })}));
    }
    static std::string Desc(UIChooseItemPopup* p) { return p->text_ChooseDesc->text(); }
    /// The cells' markers and counts by row.
    static std::vector<std::string> Rows(UIChooseItemPopup* p) {
        // A row reads as id, count text and a star while its selection mark is active: item 100
        // with count 5 gives "100x5", or "100x5*" once chosen. A row without a bound cell gives
        // "-".
        std::vector<std::string> out;
        for (int row = 0; row < p->loop_List1->totalCount; ++row) {
            auto* cell = dynamic_cast<ElementChooseItem*>(RondixTemplateSource::GetBindElementScript(p->loop_List1.get(), row));
            if (!cell) {
                out.push_back("-");
                continue;
            }
            out.push_back(std::to_string(cell->itemId) + cell->text_Num->text() +
                          (cell->recTrans_Select->gameObject()->IsActiveSelf() ? "*" : ""));
        }
        return out;
    }
    static void Tap(UIChooseItemPopup* p, int row) {
        dynamic_cast<ElementChooseItem*>(RondixTemplateSource::GetBindElementScript(p->loop_List1.get(), row))->button_BG->Press();
    }

    // Stays empty until the callback runs, so a confirmed empty choice differs from no answer at
    // all.
    std::optional<Choice> answer;
};

TEST_F(ChooserTest, OneAllowedIgnoresASecondChoiceUntilTheFirstIsFreed) {
    UIChooseItemPopup* p = Show({100, 103, 106}, {5, 6, 7}, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"100x5", "103x6", "106x7"}));
    auto* second = dynamic_cast<ElementChooseItem*>(RondixTemplateSource::GetBindElementScript(p->loop_List1.get(), 1));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->recTrans->gameObject()->name(), "103") << "a cell is named after its item";
    EXPECT_EQ(Desc(p), "剩余选择 : 1");
    Tap(p, 0);
    EXPECT_EQ(Desc(p), "剩余选择 : 0");
    // No choice is left, so this tap must change nothing; the next tap on row 0 frees the choice
    // again.
    Tap(p, 1);
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"100x5*", "103x6", "106x7"}));
    Tap(p, 0);
    EXPECT_EQ(Desc(p), "剩余选择 : 1");
    Tap(p, 2);
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"100x5", "103x6", "106x7*"}));
    p->button_Choose->Press();
    EXPECT_EQ(answer, (Choice{{106, 7}}));
    Play(0.5);
    EXPECT_FALSE(p->IsShowing());
}

// Rows 0 and 2 both offer 103. Tapping row 2 marks both but uses one of the two choices, and the
// answer carries 2, the count from row 0, not 9.
TEST_F(ChooserTest, AnIdOfferedTwiceIsOneChoiceWithItsFirstCount) {
    UIChooseItemPopup* p = Show({103, 100, 103}, {2, 4, 9}, 2);
    Tap(p, 2);
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"103x2*", "100x4", "103x9*"}));
    EXPECT_EQ(Desc(p), "剩余选择 : 1");
    p->OnClickExit();
    EXPECT_EQ(answer, (Choice{{103, 2}}));
}

TEST_F(ChooserTest, EachShowingStartsEmptyAndMayConfirmWithNothing) {
    UIChooseItemPopup* p = Show({100, 103}, {1, 1}, 0);
    EXPECT_EQ(Desc(p), "剩余选择 : 0");
    Tap(p, 0);
    EXPECT_EQ(Desc(p), "剩余选择 : 0") << "never below zero";
    p->OnClickExit();
    EXPECT_EQ(answer, Choice{});
    Play(0.5);

    p = Show({100, 103}, {1, 3}, 2);
    // This selection is never confirmed, and 999 is not an offered id; neither may carry over into
    // the next showing.
    p->OnItemClicked(103);
    p->OnItemClicked(999);
    Play(0.5);
    p = Show({106}, {8}, 1);
    EXPECT_TRUE(p->choosedItems.empty());
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"106x8"}));
}

TEST_F(ChooserTest, BadArgumentsCloseAtOnce) {
    auto* p = dynamic_cast<UIChooseItemPopup*>(
        UIManager::Instance().Show(UIChooseItemPopup::Path, {std::vector<int>{100}, std::vector<int>{1}, 1}));
    ASSERT_NE(p, nullptr);
    Play(0.5);
    EXPECT_FALSE(p->IsShowing());
    // The number of arguments is right, but plain ints stand where vectors and a callback belong.
    UIManager::Instance().Show(UIChooseItemPopup::Path, {1, 2, 3, 4});
    Play(0.5);
    EXPECT_FALSE(p->IsShowing());
    EXPECT_TRUE(Logged("UIChooseItemPopup: unexpected show arguments"));

    // Too few counts is logged but does not stop the showing: 103 has no count and is listed with
    // 0.
    p = Show({100, 103}, {4}, 2);
    EXPECT_TRUE(Logged("UIChooseItemPopup: fewer counts than items"));
    EXPECT_EQ(Rows(p), (std::vector<std::string>{"100x4", "103x0"}));
}

}  // namespace
