/*
 * Drives one milestone widget against a fixture-built gacha and checks what the player would see
 * and receive. The first test walks the draw total across the threshold, the second follows a
 * claim from the press to the closing of its pop-up, and the third tries to claim too early. Each
 * test sets the gacha record first and binds the item afterwards, because the look is worked out
 * from the record when SetExCom runs.
 */
#include "screens/activities/ExComCombinationActivityGachaProgressRewardItem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screens/activities/GachaTabTest.h"

namespace {

class GachaProgressRewardItemTest : public GachaTabTest {
protected:
    void SetUp() override {
        GachaTabTest::SetUp();
        item = ExComCombinationActivityGachaProgressRewardItem::CreateInstance();
        ASSERT_TRUE(item);
    }
    // The widget is destroyed before the base fixture is torn down, so its destructor still runs
    // with the fixture's state in place.
    void TearDown() override {
        item.reset();
        GachaTabTest::TearDown();
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->IsActiveSelf(); }
    /// "<current><not reached><reached> group:<on> button:<on> icon:<tappable>".
    std::string Look() const {
        // Packs the state into one string so that a table row can compare all of it at once. For
        // example "101 group:0 button:1 icon:0" is a claimable milestone: current and reached
        // images on, press enabled, icon tap off.
        auto bit = [](bool on) { return on ? "1" : "0"; };
        return std::string(bit(Shown(item->image_Current.get()))) + bit(Shown(item->image_NotReached.get())) +
               bit(Shown(item->image_Reached.get())) + " group:" + bit(item->canvasGroup->enabled()) +
               " button:" + bit(item->button_self->interactable()) +
               " icon:" + bit(Shown(item->exCom_ItemIcon->button_Hitzone.get()));
    }
    bool CanGetPlaying() const {
        // Entries may be null, so each is checked before its id is read.
        for (const auto& anim : item->tweenAnimation)
            if (anim && anim->id == "CanGet" && anim->IsPlaying()) return true;
        return false;
    }

    std::unique_ptr<ExComCombinationActivityGachaProgressRewardItem> item;
    int claimed = 0;
};

// The threshold is 3, so 2 is the last locked total and 3 the first claimable one; 9 shows that
// passing it changes nothing further.
TEST_F(GachaProgressRewardItemTest, ShowsLockedClaimableAndClaimedByTheDrawTotal) {
    const struct {
        int total;
        bool claimedBefore;
        const char* look;
        bool canGet;
    } cases[] = {
        {2, false, "010 group:0 button:0 icon:1", false},
        {3, false, "101 group:0 button:1 icon:0", true},
        {9, false, "101 group:0 button:1 icon:0", true},
        {9, true, "001 group:1 button:0 icon:1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        Gacha().gachaTotalCount = c.total;
        Gacha().claimRecords[0] = c.claimedBefore ? 1 : 0;
        // Cleared before each bind so that the group:1 of the claimed row can come only from that
        // row's SetExCom.
        item->canvasGroup->SetEnabled(false);
        item->SetExCom(0, activity, nullptr);
        EXPECT_EQ(Look(), c.look);
        EXPECT_EQ(CanGetPlaying(), c.canGet);
    }
    EXPECT_EQ(item->text_Times->text(), "3");
    EXPECT_EQ(item->recTrans->gameObject()->name(), "3") << "named after its draw count";
    EXPECT_EQ(item->text_Num->text(), "x20");
    EXPECT_FALSE(Shown(item->recTrans_Double.get()));
}

TEST_F(GachaProgressRewardItemTest, AClaimIsRecordedAndCreditedBeforeTheRewardShows) {
    Gacha().gachaTotalCount = 10;
    item->SetExCom(1, activity, [this] { ++claimed; });
    // Starts the reward item at zero, so the 5 counted after the press is exactly one payout.
    Hold(102, 0);
    item->button_self->onClick().Invoke();
    EXPECT_TRUE(Gacha().IsClaimReward(1));
    EXPECT_EQ(Count(102), 5) << "credited in the same press";
    EXPECT_FALSE(item->button_self->interactable());
    EXPECT_EQ(claimed, 0);
    EXPECT_TRUE(Events("CombinationActivityGachaClaim").empty()) << "sent when the reward pop-up closes";

    // Called directly because the button no longer accepts presses; the claim record itself has to
    // stop the second payout.
    item->GetActiveAward();
    EXPECT_EQ(Count(102), 5) << "a second claim pays nothing";
    ASSERT_TRUE(CloseRewardPopup());
    EXPECT_EQ(claimed, 1);
    const std::vector<std::string> got = Events("GetItem");
    const std::vector<std::string> claims = Events("CombinationActivityGachaClaim");
    ASSERT_EQ(got.size(), 1u);
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_NE(claims[0].find("\"velmora_arg0\":1"), std::string::npos) << claims[0];
    EXPECT_NE(claims[0].find("\"velmora_arg1\":1"), std::string::npos) << claims[0];
    // Entries in the event list are the key, a space and the payload, so the text is rebuilt that
    // way to find both positions. The item credit must come before the claim report.
    EXPECT_LT(std::find(events.begin(), events.end(), "GetItem " + got[0]) - events.begin(),
              std::find(events.begin(), events.end(), "CombinationActivityGachaClaim " + claims[0]) - events.begin());
    EXPECT_EQ(Look(), "001 group:1 button:0 icon:1");
}

// With 2 draws against a threshold of 3, a direct call must leave the record, the item count and
// the pop-ups untouched.
TEST_F(GachaProgressRewardItemTest, ALockedMilestoneIgnoresAPress) {
    Gacha().gachaTotalCount = 2;
    item->SetExCom(0, activity, [this] { ++claimed; });
    item->GetActiveAward();
    EXPECT_FALSE(Gacha().IsClaimReward(0));
    EXPECT_EQ(Count(101), 0);
    EXPECT_FALSE(CloseRewardPopup());
}

}  // namespace
