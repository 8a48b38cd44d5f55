/*
 * Checks the two debuff list screens through the real `UIManager`: which rows they show, how they
 * close, and how the level list affects the game's time scale. Rows are compared as description
 * texts read from the drawn cells, so a test covers the path from the data through the list to the
 * label.
 */
#include <gtest/gtest.h>

#include "battle/SGameManager.h"
#include "config/DebuffInstanceBuffConfig.h"
#include "screens/instances/debuff/DebuffBuffLook.h"
#include "screens/instances/debuff/DebuffHubTest.h"
#include "screens/instances/debuff/UIDebuffInstanceBuffInfo.h"
#include "screens/instances/debuff/UIDebuffInstanceIntroduce.h"

namespace {

class DebuffBuffListsTest : public DebuffHubTest {
protected:
    // Shows a screen by its own path. On failure it records the error and returns null, so callers
    // that go on to use the screen assert on it first.
    template <class S>
    static S* Open(const UIManager::ShowArgs& args = {}) {
        auto* s = dynamic_cast<S*>(UIManager::Instance().Show(S::Path, args));
        EXPECT_NE(s, nullptr);
        return s;
    }
    // The description of each row in order; a row without a cell yields a marker text, which makes
    // the comparison fail instead of crashing.
    static std::vector<std::string> Rows(DebuffBuffListScreen* s) {
        std::vector<std::string> out;
        for (int row = 0; row < s->debuffList->totalCount; ++row) {
            auto* cell = CellAt<ElementDebuffInstanceBuffInfoItem>(s->debuffList.get(), row);
            out.push_back(cell ? TextOf(cell->text_Des) : "<no cell>");
        }
        return out;
    }
};

TEST_F(DebuffBuffListsTest, TheIntroductionListsEveryDebuffOfTheTableInItsOrder) {
    // 3008 needs community level 2, which the player has not reached.
    auto* s = Open<UIDebuffInstanceIntroduce>();
    ASSERT_TRUE(s);
    std::vector<std::string> expected;
    for (const auto& row : DebuffInstanceBuffConfig::ConfigList())
        expected.push_back(DebuffBuffLook::Description(row->ID));
    // Fixes the table at three rows, so that an empty table and an empty list cannot pass as
    // equal.
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(Rows(s), expected);
    auto* cell = CellAt<ElementDebuffInstanceBuffInfoItem>(s->debuffList.get(), 0);
    ASSERT_TRUE(cell && cell->icon);
    EXPECT_NE(cell->icon->sprite(), nullptr);
    EXPECT_EQ(s->Flag(), UIFlag::Normal);
    Tap(s->button_Return);
    Play(0.5);
    EXPECT_FALSE(s->IsShowing());
}

TEST_F(DebuffBuffListsTest, TheLevelListShowsItsDebuffsAndHoldsABattlePausedUntilItCloses) {
    // The ids are deliberately not in ascending order, so a list that sorted them would fail.
    Mode().GetLevelData(2)->buffIds = {3008, 3006, 3007};
    SGameManager& game = SGameManager::Instance();
    // A scale other than 1 shows that closing brings back this value and not just a default.
    game.SetIdleGameTimeScale(2);
    auto* s = Open<UIDebuffInstanceBuffInfo>({2, true});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->Flag(), UIFlag::Fix);
    EXPECT_EQ(Rows(s), (std::vector<std::string>{DebuffBuffLook::Description(3008), DebuffBuffLook::Description(3006),
                                                 DebuffBuffLook::Description(3007)}));
    EXPECT_FLOAT_EQ(game.GameTimeScale(), 0);
    UIManager::Instance().CloseAll(false, false, false);
    EXPECT_TRUE(s->IsShowing()) << "kept open by closes without force";
    Tap(s->button_Return);
    Play(0.5);
    EXPECT_FALSE(s->IsShowing());
    EXPECT_FLOAT_EQ(game.GameTimeScale(), 2);

    // A new scale, unlike both 0 and the earlier 2, so a pause or a leftover value would show up.
    game.SetIdleGameTimeScale(1.5f);
    game.SetGameTimeScale(1.5f);
    s = Open<UIDebuffInstanceBuffInfo>({1, false});
    EXPECT_FLOAT_EQ(game.GameTimeScale(), 1.5f) << "outside a battle nothing pauses";
    EXPECT_EQ(s->debuffList->totalCount, 2);
    CloseNow(UIDebuffInstanceBuffInfo::Path);
    EXPECT_FLOAT_EQ(game.GameTimeScale(), 1.5f);

    // The pause does not depend on finding the level, so this opening also pauses and the close
    // below lifts it.
    s = Open<UIDebuffInstanceBuffInfo>({9, true});
    EXPECT_EQ(s->debuffList->totalCount, 0) << "a level not in today's list";
    EXPECT_EQ(ErrorsWith("no level 9"), 1);
    CloseNow(UIDebuffInstanceBuffInfo::Path);
}

}  // namespace
