/*
 * Drives the spring pop-up through its real buttons and checks the ranges shown, the stamina
 * granted, the analytics records and the timed close. The helpers for opening screens, seating
 * roles and collecting records come from the shared fixture, and frames are stepped by hand so
 * that the delay can be measured.
 */
#include "screens/instances/expedition/UIExpeditionInstanceSpring.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "engine/core/Time.h"
#include "framework/RandomHelper.h"
#include "screens/instances/expedition/ExpeditionPopupTest.h"

namespace {

using Popup = UIExpeditionInstanceSpring;

class UIExpeditionInstanceSpringTest : public ExpeditionPopupTest {
protected:
    // One test sets the time scale to 0; restoring it keeps the pause from leaking into later
    // tests.
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        ExpeditionPopupTest::TearDown();
    }
    // Visibility in the order free, advert, diamond.
    static std::vector<bool> Controls(Popup* p) {
        return {On(p->exObj_Get->recTrans), On(p->exCom_GetAds->recTrans), On(p->exCom_DiamondBtn->recTrans)};
    }
};

TEST_F(UIExpeditionInstanceSpringTest, ItShowsTheThreeRangesWithTheClaimControlsAndNoResult) {
    Popup* popup = Open<Popup>(Popup::Path);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Flag(), UIFlag::Fix);
    std::vector<std::pair<std::string, std::string>> ranges;
    for (std::size_t i = 0; i < Popup::OptionCount; ++i)
        ranges.emplace_back(popup->text_NumMinArray[i]->text(), popup->text_NumMaxArray[i]->text());
    // Ranges are compared as text, in option order, since the labels hold strings.
    EXPECT_EQ(ranges, (std::vector<std::pair<std::string, std::string>>{{"1", "3"}, {"5", "7"}, {"10", "12"}}));
    EXPECT_FALSE(On(popup->recTrans_Image_Title));
    EXPECT_EQ(Controls(popup), (std::vector<bool>{true, true, true}));
}

TEST_F(UIExpeditionInstanceSpringTest, EachWayHealsEverySeatedRoleByADrawFromItsRangeBothBoundsIncluded) {
    struct Case {
        const char* way;
        std::function<void(Popup*)> claim;
        int min, max;
        std::vector<std::string> dots;
    };
    const Case cases[] = {
        {"free", [](Popup* p) { p->exObj_Get->button_self->Press(); }, 1, 3, {R"(ExpeditionSpring {"velmora_arg0":"Normal"})"}},
        {"advert", [](Popup* p) { p->exCom_GetAds->OnClick(); }, 5, 7, {R"(ExpeditionSpring {"velmora_arg0":"Video"})"}},
        {"diamonds", [](Popup* p) { p->exCom_DiamondBtn->button_self->Press(); }, 10, 12,
         {R"(DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"ExpeditionSpring"})",
          R"(ExpeditionSpring {"velmora_arg0":"Diamond"})"}},
    };
    // A fixed seed makes the draws repeat from run to run, so reaching both bounds within 24
    // rounds does not depend on luck.
    RandomHelper::SetSeed(11);
    // Enough for the diamond case, which spends 24 * 100 = 2400.
    ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 5000);
    AdFreeManager::Instance().LocalData()->leftNorAdTimes = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        std::set<int> drawn;
        for (int round = 0; round < 24; ++round) {
            // Starting from 0 makes the stamina read afterwards equal to the amount drawn.
            Seat({{1001, 0}, {-1002, 0}});
            // Has a stamina entry but no seat, to show that the grant follows seating and not the
            // stamina table.
            E().Data().RolePhysicalDic[1003] = 0;
            Popup* popup = Open<Popup>(Popup::Path);
            ASSERT_TRUE(popup);
            // Discards records made while opening, leaving only those of the claim.
            TakeDots();
            c.claim(popup);
            const int n = E().GetRolePhysical(1001);
            EXPECT_EQ(E().GetRolePhysical(-1002), n) << "every seated role";
            EXPECT_EQ(E().GetRolePhysical(1003), 0) << "an unseated role gets nothing";
            EXPECT_EQ(popup->text_AddedNum->text(), std::to_string(n));
            EXPECT_TRUE(On(popup->recTrans_Image_Title));
            EXPECT_EQ(Controls(popup), (std::vector<bool>{false, false, false}));
            if (round == 0) {
                EXPECT_EQ(TakeDots(), c.dots);
            }
            drawn.insert(n);
            // 50 steps of 0.05 s make 2.5 s, past the 2 s delay, so the next round opens a fresh
            // showing.
            engine::Loop::StepFrames(50, 0.05);
            ASSERT_FALSE(Showing(Popup::Path));
        }
        // The set is sorted, so its first and last elements are the smallest and largest draws;
        // equality proves both that the bounds are reached and that nothing falls outside them.
        EXPECT_EQ(*drawn.begin(), c.min);
        EXPECT_EQ(*drawn.rbegin(), c.max);
    }
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemIds::Diamond), 5000 - 24 * 100);
}

TEST_F(UIExpeditionInstanceSpringTest, OneShowingGrantsOneRecoveryAndClosesTwoSecondsLaterEvenWhilePaused) {
    Seat({{1001, 0}});
    Popup* popup = Open<Popup>(Popup::Path);
    ASSERT_TRUE(popup);
    // With scaled time stopped, the close can only come from a timer on unscaled time.
    engine::Time::SetTimeScale(0);
    TakeDots();
    popup->button_Return->Press();  // leaving claims the free recovery
    const int n = E().GetRolePhysical(1001);
    EXPECT_GE(n, 1);
    popup->button_Return->Press();
    popup->exObj_Get->button_self->Press();
    popup->exCom_DiamondBtn->button_self->Press();
    EXPECT_EQ(E().GetRolePhysical(1001), n) << "nothing more during the 2 s";
    EXPECT_EQ(TakeDots(), std::vector<std::string>{R"(ExpeditionSpring {"velmora_arg0":"Normal"})"});
    // The untouched balance shows that the diamond press after the claim charged nothing.
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemIds::Diamond), 1000);
    // 36 steps of 0.05 s reach 1.8 s, just short of the delay; the 14 further steps bring the
    // total to 2.5 s.
    engine::Loop::StepFrames(36, 0.05);
    EXPECT_TRUE(Showing(Popup::Path)) << "1.8 s after the claim";
    engine::Loop::StepFrames(14, 0.05);
    EXPECT_FALSE(Showing(Popup::Path));
    EXPECT_EQ(popup->exCom_GetAds->placement, AD_Placement::None) << "the advert is unbound on close";
}

}  // namespace
