/*
 * Checks the hit badge, the highlight and the remaining-hits label of the two reward cells. The
 * fixture creates a plain cell and a fruit cell for each test, and its helpers read the resulting
 * scene state. `Play` moves time forward, so the tests can look at the cell before, between and
 * after its delays and tweens.
 */
#include "screens/activities/ExComCombinationActivityFruitSlotRewardItem.h"

#include <gtest/gtest.h>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

class SlotRewardItemTest : public ScreenTestBase {
protected:
    void SetUp() override {
        ScreenTestBase::SetUp();
        // This is the text behind `LeftNumText`; its one slot takes the count, so 3 reads "剩余3".
        SetLanguages("530116,剩余{0},,,,,\n");
        wheel = ExComCombinationActivityGachaRewardItem::CreateInstance();
        fruit = ExComCombinationActivityFruitSlotRewardItem::CreateInstance();
        ASSERT_TRUE(wheel && fruit);
    }
    void TearDown() override {
        // The cells go before the base fixture is torn down, because the fruit cell's destructor
        // may still have timers to cancel.
        wheel.reset();
        fruit.reset();
        ScreenTestBase::TearDown();
    }
    static bool Shown(const engine::Ref<engine::UiRect>& part) { return part && part->gameObject()->IsActiveSelf(); }
    /// "<badge shown> <badge text>".
    static std::string Badge(const ExComCombinationActivityGachaRewardItem& cell) {
        return std::string(Shown(cell.recTrans_GachaNum) ? "shown " : "hidden ") + cell.text_GachaNum->text();
    }
    bool TipPlaying() const {
        auto* tip = fruit->recTrans_LeftNum->gameObject()->GetComponent<engine::TweenAnimation>();
        return tip && tip->IsPlaying();
    }
    int Effects() const {
        int n = 0;
        // `rfind` with position 0 is a prefix test, so an instance whose name has a suffix after
        // the effect's name is counted too.
        for (int i = 0; i < fruit->recTrans->childCount(); ++i)
            n += fruit->recTrans->GetChild(i)->gameObject()->name().rfind("Vfx_SlotRefresh", 0) == 0;
        return n;
    }

    std::unique_ptr<ExComCombinationActivityGachaRewardItem> wheel;
    std::unique_ptr<ExComCombinationActivityFruitSlotRewardItem> fruit;
};

TEST_F(SlotRewardItemTest, TheHitBadgeCountsTheLandingsOfADraw) {
    wheel->SetExCom(100, 20);
    EXPECT_EQ(wheel->text_Num->text(), "x20");
    EXPECT_EQ(wheel->exCom_ItemIcon->_id, 100);
    // The badge text is set to 0 even while the badge is hidden, so both halves are checked.
    EXPECT_EQ(Badge(*wheel), "hidden 0");
    for (int i = 0; i < 3; ++i) wheel->AddGachaNum(1);
    EXPECT_EQ(Badge(*wheel), "shown 3");
    wheel->SetExCom(101, 5);
    EXPECT_EQ(Badge(*wheel), "shown 3") << "a new reward keeps the draw's count";
    wheel->SetGachaNum(0);
    EXPECT_EQ(Badge(*wheel), "hidden 0");

    // The count of 2 is there to be wiped: the layout call that follows must bring it back to 0,
    // unlike on the plain cell above.
    fruit->AddGachaNum(2);
    fruit->SetExCom(102, 20, true, false);
    EXPECT_EQ(Badge(*fruit), "hidden 0") << "a fruit cell starts each layout at 0";
    EXPECT_TRUE(Shown(fruit->recTrans_LeftNum));
    fruit->SetExCom(102, 20, false, false);
    EXPECT_FALSE(Shown(fruit->recTrans_LeftNum));
}

TEST_F(SlotRewardItemTest, TheHighlightMovesAtOnceOrFades) {
    fruit->SetExCom(100, 1, false, true);
    EXPECT_TRUE(Shown(fruit->recTrans_Select));
    EXPECT_TRUE(fruit->animator_Select->enabled());

    fruit->Select(false, true);
    EXPECT_FALSE(fruit->animator_Select->enabled()) << "the idle highlight stops for the fade";
    EXPECT_TRUE(Shown(fruit->recTrans_Select)) << "until the fade ends";
    Play(0.5);
    EXPECT_FALSE(Shown(fruit->recTrans_Select));

    fruit->Select(true, true);
    EXPECT_TRUE(Shown(fruit->recTrans_Select));
    // The fade-out and the new selection happen with no time between them, so the fade-out is
    // outdated before it can end. Playing past its length shows that its callback left the frame
    // visible.
    fruit->Select(false, true);
    fruit->Select(true, true);
    Play(0.5);
    EXPECT_TRUE(Shown(fruit->recTrans_Select)) << "selected again before the fade ended";

    fruit->Select(true, false);
    EXPECT_TRUE(fruit->animator_Select->enabled()) << "the idle highlight comes back";
    fruit->Select(false, false);
    EXPECT_FALSE(Shown(fruit->recTrans_Select));
}

TEST_F(SlotRewardItemTest, ARefreshedLimitShowsZeroThenTheCountWithItsEffect) {
    fruit->SetExCom(100, 1, true, false);
    fruit->RefreshLeftNum(3, false);
    EXPECT_EQ(fruit->text_LeftNum->text(), "剩余3");
    EXPECT_EQ(Effects(), 0);

    fruit->RefreshLeftNum(5, true);
    EXPECT_EQ(fruit->text_LeftNum->text(), "剩余0");
    // The steps bracket `RefreshDelay` of 1: 0.9 is still before it and 1.1 is past it. The tip is
    // due 0.5 after the effect, so it is not playing at 1.1 but is at 1.6.
    Play(0.9);
    EXPECT_EQ(fruit->text_LeftNum->text(), "剩余0");
    Play(0.2);
    EXPECT_EQ(fruit->text_LeftNum->text(), "剩余5");
    EXPECT_EQ(Effects(), 1);
    EXPECT_FALSE(TipPlaying());
    Play(0.5);
    EXPECT_TRUE(TipPlaying());
    Play(2);
    EXPECT_EQ(Effects(), 0) << "the effect goes after its particles";
}

TEST_F(SlotRewardItemTest, ANewLimitCancelsARefreshStillPending) {
    fruit->RefreshLeftNum(5, true);
    fruit->RefreshLeftNum(2, false);
    // Two seconds is longer than both delays together (1 + 0.5), so a refresh that survived the
    // second call would have changed the text to 5 and added an effect.
    Play(2);
    EXPECT_EQ(fruit->text_LeftNum->text(), "剩余2");
    EXPECT_EQ(Effects(), 0);
}

}  // namespace
