/*
 * Runs rewards through the award screens in their order: the chooser, the new role, then the list
 * of obtained items, whose closing runs the caller's callback. Rewards enter by OpenAward, by
 * ClaimAward or from the reward box. The tests press the screens' own buttons, play time between
 * them so the next screen can open, and compare the item counts to show that nothing is paid
 * twice.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/roles/CharacterManager.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/shop/UINewRoleUnlock.h"
#include "ui/testing/AwardScreenTestBase.h"
#include "ui/cells/ElementChooseItem.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/popups/UIChooseItemPopup.h"
#include "ui/popups/UICongratObtaining.h"
#include "ui/popups/UIOpenAward.h"

namespace {

// One reward through every screen of the award flow, on the sample tables: group 50003
// lets the player choose a fragment pack, card 9001 is a role not yet owned.
class AwardFlowScreensTest : public AwardScreenTestBase {
protected:
    void SetUp() override {
        AwardScreenTestBase::SetUp();
        ShopScreenSlots::Regist();
        InstallAwardScreens();
    }
    /// Picks the chooser's second pack and confirms.
    static void ChooseSecond(UIChooseItemPopup* chooser) {
        // Rows count from 0, so 1 is the second pack. The press on the row only selects it; the
        // chooser's own button confirms the choice.
        dynamic_cast<ElementChooseItem*>(RondixTemplateSource::GetBindElementScript(chooser->loop_List1.get(), 1))
            ->button_BG->Press();
        chooser->button_Choose->Press();
    }
};

TEST_F(AwardFlowScreensTest, ChooserThenNewRoleThenObtainedItemsThenTheCallback) {
    // One plain item, one choice and one new role, so that a single reward needs all three
    // screens.
    const Dic reward = RewardOf({{100, 50}, {50003, 1}, {9001, 1}});
    // Stays empty until the callback runs, which sets "not called yet" apart from a call with an
    // empty reward.
    std::optional<std::string> paid;
    ItemManager::Instance().OpenAward(reward, [&](const Dic& whole) { paid = RewardText(whole); });
    Play(0.3);

    auto* chooser = Showing<UIChooseItemPopup>(UIChooseItemPopup::Path);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(Showing<UINewRoleUnlock>(UINewRoleUnlock::Path), nullptr) << "one screen at a time";
    ChooseSecond(chooser);
    Play(0.3);

    auto* role = Showing<UINewRoleUnlock>(UINewRoleUnlock::Path);
    ASSERT_NE(role, nullptr);
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1001)) << "unlocked before its screen";
    EXPECT_EQ(Count(100), 50) << "the rest is credited with it";
    role->button_Return->Press();
    Play(0.3);

    auto* obtained = Showing<UICongratObtaining>(UICongratObtaining::Path);
    ASSERT_NE(obtained, nullptr);
    // The list shows what was gained as items: the chosen pack's 2002:10 stands in for group
    // 50003, and card 9001 is left out because it had its own screen.
    EXPECT_EQ(RewardText(obtained->awardDic), "100:50 2002:10 ");
    EXPECT_FALSE(paid.has_value());
    obtained->button_Return->Press();
    // The callback gets the original entries, with the group and the card still in place, and the
    // chosen 2002:10 added at the end.
    EXPECT_EQ(paid, "100:50 50003:1 9001:1 2002:10 ") << "the whole reward, the choice included";
    EXPECT_EQ(Count(100), 50) << "credited once";
    EXPECT_EQ(Count(2002), 10);
}

TEST_F(AwardFlowScreensTest, TheRewardBoxHandsItsClaimToTheFlow) {
    auto* box = dynamic_cast<UIOpenAward*>(UIManager::Instance().Show(UIOpenAward::Path));
    std::optional<std::string> congrat;
    // The callback handed to the box is checked only after the obtained screen closes, so it has
    // to travel through the whole flow.
    box->Open(50101, 1, nullptr, nullptr, [&](const Dic& d) { congrat = RewardText(d); }, AD_Placement::None, false, true);
    box->exObj_Button_ReceiveRewards->button_self->Press();
    Play(0.3);
    auto* obtained = Showing<UICongratObtaining>(UICongratObtaining::Path);
    ASSERT_NE(obtained, nullptr);
    obtained->button_Return->Press();
    EXPECT_EQ(congrat, "101:50 105:2 ");
    EXPECT_EQ(Count(105), 2);
}

TEST_F(AwardFlowScreensTest, AClaimCreditsItsRewardBeforeItsScreensAndTheyPayNothingMore) {
    std::optional<std::string> paid;
    // Unlike OpenAward above, the claim pays at once, so the role and the count are checked before
    // any time is played.
    ItemManager::Instance().ClaimAward(RewardOf({{100, 50}, {9001, 1}}), [&](const Dic& whole) { paid = RewardText(whole); });
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1001)) << "in the claim's own step";
    EXPECT_EQ(Count(100), 50);
    Play(0.3);
    auto* role = Showing<UINewRoleUnlock>(UINewRoleUnlock::Path);
    ASSERT_NE(role, nullptr);
    role->button_Return->Press();
    Play(0.3);
    auto* obtained = Showing<UICongratObtaining>(UICongratObtaining::Path);
    ASSERT_NE(obtained, nullptr);
    obtained->button_Return->Press();
    EXPECT_EQ(paid, "100:50 9001:1 ");
    EXPECT_EQ(Count(100), 50) << "credited once";
}

// An open choice has no item to credit until the player picks one. The fixed 50 of item 100 must
// still be paid once, and the 10 of item 2002 follow from the pick.
TEST_F(AwardFlowScreensTest, AClaimWithAChoiceLeavesItToThePlayersChoice) {
    ItemManager::Instance().ClaimAward(RewardOf({{100, 50}, {50003, 1}}));
    Play(0.3);
    auto* chooser = Showing<UIChooseItemPopup>(UIChooseItemPopup::Path);
    ASSERT_NE(chooser, nullptr);
    ChooseSecond(chooser);
    Play(0.3);
    auto* obtained = Showing<UICongratObtaining>(UICongratObtaining::Path);
    ASSERT_NE(obtained, nullptr);
    obtained->button_Return->Press();
    EXPECT_EQ(Count(100), 50);
    EXPECT_EQ(Count(2002), 10) << "the chosen pack is paid";
}

}  // namespace
