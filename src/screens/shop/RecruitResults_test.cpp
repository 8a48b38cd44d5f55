/*
 * Checks the screens that reveal recruit results: the opening animation, a single card, the
 * one-draw result and the ten-draw result. Tests hand over ready-made results and step time with
 * Play, so they can look at a screen in the middle of its animation. A new role leads to an
 * introduction screen that holds up the reveal until LeaveIntroduction presses it away, and
 * broadcasts, from the base fixture, is expected to grow by one for each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/items/ItemManager.h"
#include "screens/shop/ExComChoukaFragNew.h"
#include "screens/shop/NewRoleScreenTest.h"
#include "screens/shop/UIChoukaOpen.h"
#include "screens/shop/UIChoukaPopupNew.h"
#include "screens/shop/UIDanchouPopupNew.h"
#include "screens/shop/UINewRoleUnlock.h"

namespace {

using NuvoFramework::UI::Base::ShowArgs;

// Sample data: card 9004 is role 1004 (quality 4); fragments 2003 and 2004 have
// qualities 3 and 4.
class RecruitResultsTest : public NewRoleScreenTest {
protected:
    template <class T>
    static T* Showing(const char* path) {
        // A missing screen, one of another type and one that exists but is not showing all give
        // null.
        auto* ui = dynamic_cast<T*>(UIManager::Instance().GetUIByName(path));
        return ui && ui->IsShowing() ? ui : nullptr;
    }
    template <class T>
    static T* Show(const char* path, const ShowArgs& args) {
        UIManager::Instance().Show(path, args);
        return Showing<T>(path);
    }
    /// Leaves the new-role introduction when it shows; false when it does not.
    static bool LeaveIntroduction() {
        auto* intro = Showing<UINewRoleUnlock>(UINewRoleUnlock::Path);
        if (!intro) return false;
        intro->button_Return->Press();
        return true;
    }
    static std::string VfxName(const ExComChoukaFragNew& card) {
        return card.rankVfx.current() ? card.rankVfx.current()->name() : std::string();
    }
};

// One showing means one run. Two presses and three more seconds leave runs at 1; the second
// opening has no skip button, ends by itself between 1 and 2.5 seconds, and brings runs to 2.
TEST_F(RecruitResultsTest, TheOpeningRunsItsContinuationOnceWhetherSkippedOrPlayedOut) {
    int runs = 0;
    auto* open = Show<UIChoukaOpen>(UIChoukaOpen::Path, {true, true, UIChoukaOpen::Continuation([&] { ++runs; })});
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->skeleton->skin(), "People");
    EXPECT_TRUE(open->button_Return->gameObject()->IsActiveSelf());
    open->button_Return->Press();
    open->button_Return->Press();
    Play(3);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Showing<UIChoukaOpen>(UIChoukaOpen::Path), nullptr);

    open = Show<UIChoukaOpen>(UIChoukaOpen::Path, {false, false, UIChoukaOpen::Continuation([&] { ++runs; })});
    EXPECT_EQ(open->skeleton->skin(), "Single");
    EXPECT_FALSE(open->button_Return->gameObject()->IsActiveSelf());
    Play(1);
    EXPECT_EQ(runs, 1) << "still playing";
    Play(1.5);
    EXPECT_EQ(runs, 2);
}

TEST_F(RecruitResultsTest, TheCardShowsItsRankEffectFromTheTopQualities) {
    struct Case {
        int item;
        bool isNew;
        std::string vfx;
    };
    auto card = ExComChoukaFragNew::CreateInstance();
    ASSERT_NE(card, nullptr);
    for (const Case& c : {Case{2003, false, ""}, Case{2004, false, "Vfx_Recruit_Rank4"}, Case{9004, true, "Vfx_Recruit_Rank4"}}) {
        int done = 0;
        card->SetExCom(c.item, 7, c.isNew, true, false, [&] { ++done; });
        // Searching backwards from position 0 is a prefix test, so a longer instance name still
        // matches.
        EXPECT_EQ(VfxName(*card).rfind(c.vfx, 0), 0u) << c.item << " " << VfxName(*card);
        EXPECT_EQ(card->recTrans_Chr->gameObject()->IsActiveSelf(), c.isNew) << c.item;
        EXPECT_TRUE(card->recTrans_Vfx->gameObject()->IsActiveSelf()) << "quick mode finishes at once";
        EXPECT_EQ(done, c.isNew ? 0 : 1) << "a new role opens its introduction instead";
        if (!c.isNew) {
            EXPECT_EQ(card->text_FragNum->text(), "7");
        }
    }
    // This introduction was opened by the loop's last case, the new role card 9004.
    EXPECT_TRUE(LeaveIntroduction());
    card->CloseExCom();
    EXPECT_EQ(card->rankVfx.current(), nullptr);
}

// A new role locks the return button: the way out leads through the introduction, and leaving that
// closes the result too. A fragment has no introduction, so its return button works from the
// start.
TEST_F(RecruitResultsTest, ASingleNewRoleClosesTheResultWhenItsIntroductionIsLeft) {
    auto* single = Show<UIDanchouPopupNew>(UIDanchouPopupNew::Path, {9004, 40, true});
    ASSERT_NE(single, nullptr);
    EXPECT_FALSE(single->button_Return->interactable());
    EXPECT_FALSE(LeaveIntroduction()) << "the card is still being revealed";
    Play(1);
    EXPECT_TRUE(LeaveIntroduction());
    EXPECT_EQ(broadcasts, 1);
    Play(0.5);
    EXPECT_EQ(Showing<UIDanchouPopupNew>(UIDanchouPopupNew::Path), nullptr);

    single = Show<UIDanchouPopupNew>(UIDanchouPopupNew::Path, {2003, 10, false});
    EXPECT_TRUE(single->button_Return->interactable());
    Play(1);
    EXPECT_FALSE(LeaveIntroduction());
    single->button_Return->Press();
    Play(0.5);
    EXPECT_EQ(Showing<UIDanchouPopupNew>(UIDanchouPopupNew::Path), nullptr);
}

TEST_F(RecruitResultsTest, TenResultsStopForEachNewRoleAlsoAfterSkipAndReturnWaitsHalfASecond) {
    UIChoukaPopupNew::Results results;
    // Counted from 0, cards 3 and 7 are new roles and the other eight are fragment 2003.
    for (int i = 0; i < 10; ++i) results.emplace_back(ItemDataNum(i == 3 || i == 7 ? 9004 : 2003, 10), i == 3 || i == 7);
    auto* ten = Show<UIChoukaPopupNew>(UIChoukaPopupNew::Path, {results});
    ASSERT_NE(ten, nullptr);
    Play(0.2);
    ten->button_Return->Press();  // skip during the fly-in
    EXPECT_TRUE(ten->isJump);
    EXPECT_FALSE(ten->button_Return->gameObject()->IsActiveSelf());
    Play(0.5);
    // curIndex is already one past the card being shown: the stop at card 3 reads 4, the stop at
    // card 7 reads 8, and 10 means that every card is turned.
    EXPECT_EQ(ten->curIndex, 4) << "waits for the first new role";
    EXPECT_TRUE(LeaveIntroduction());
    Play(0.5);
    EXPECT_EQ(ten->curIndex, 8);
    EXPECT_TRUE(LeaveIntroduction());
    Play(0.4);  // the card turns back, then the last two turn at once
    EXPECT_EQ(ten->curIndex, 10);
    // All cards are turned, yet return stays hidden for now. It is back after the next half
    // second, and its press then closes the screen instead of skipping.
    EXPECT_FALSE(ten->button_Return->gameObject()->IsActiveSelf());
    EXPECT_TRUE(ten->recTrans_Continue->gameObject()->IsActiveSelf());
    Play(0.5);
    ASSERT_TRUE(ten->button_Return->gameObject()->IsActiveSelf());
    ten->button_Return->Press();
    Play(0.5);
    EXPECT_EQ(Showing<UIChoukaPopupNew>(UIChoukaPopupNew::Path), nullptr);
    EXPECT_EQ(broadcasts, 2);
}

}  // namespace
