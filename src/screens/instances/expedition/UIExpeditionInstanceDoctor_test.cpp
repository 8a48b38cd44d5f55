/*
 * Drives the doctor pop-up through its own buttons and checks the rows, the amounts healed, the
 * reports and the closing. Each test seats roles with a given stamina, opens the pop-up and reads
 * back what the list draws. Pressing the widgets, not calling ClaimReward, runs the whole path
 * from tap to stored stamina. TakeDots hands over the reports gathered so far and empties them, so
 * each check sees just the reports since the last call.
 */
#include "screens/instances/expedition/UIExpeditionInstanceDoctor.h"

#include <gtest/gtest.h>

#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/progression/InstanceManager.h"
#include "screens/instances/expedition/ExpeditionPopupTest.h"
#include "screens/instances/expedition/UIExpeditionInstanceMapMain.h"
#include "ui/ColorText.h"

namespace {

using Popup = UIExpeditionInstanceDoctor;
using Row = ElementExpeditionInstanceDoctorRole;

// Selected reads the visible mark of each row in list order, so it also catches a row that was not
// redrawn after m_curSelect changed.
class UIExpeditionInstanceDoctorTest : public ExpeditionPopupTest {
protected:
    static std::vector<Row*> Rows(Popup* popup) { return ExpeditionPopupTest::Rows<Row>(popup->loop_RoleList); }
    static std::vector<bool> Selected(Popup* popup) {
        std::vector<bool> out;
        for (Row* row : Rows(popup)) out.push_back(On(row->recTrans_Select));
        return out;
    }
};

TEST_F(UIExpeditionInstanceDoctorTest, ItListsSeatedRolesBelowTheThresholdHiredOnesInWhite) {
    // 1002 sits exactly at the threshold; 1003 is tired but not seated.
    Seat({{1001, 9}, {1002, 10}, {-1003, 3}});
    // The hired -1003 and the player's own 1003 have separate stamina: the 3 of the first is
    // listed, the 0 of the second must not add a row.
    E().Data().RolePhysicalDic[1003] = 0;
    Popup* popup = Open<Popup>(Popup::Path);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->Flag(), UIFlag::Fix);
    const std::vector<Row*> rows = Rows(popup);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->role.heart->text(), "9/50");
    EXPECT_EQ(rows[1]->role.heart->text(), "3/50");
    EXPECT_EQ(rows[1]->role.power->text(), Formula::FormatNumber(E().CountPower(-1003)));
    EXPECT_FALSE(On(rows[0]->role.hired));
    EXPECT_TRUE(On(rows[1]->role.hired));
    const PlayerQualityConfig* quality =
        PlayerQualityConfig::GetConfigByID(CharacterManager::Instance().GetRoleConfig(1001, -1)->Quality);
    ASSERT_TRUE(quality);
    EXPECT_EQ(rows[0]->role.outerFrame->color(), *ColorText::ParseHtml("#" + quality->Color1));
    EXPECT_EQ(rows[0]->role.innerFrame->color(), *ColorText::ParseHtml("#" + quality->Color2));
    // A hired role gets white on both frames in place of the two colours of its quality.
    EXPECT_EQ(rows[1]->role.outerFrame->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(rows[1]->role.innerFrame->color(), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(Selected(popup), (std::vector<bool>{true, false}));
    EXPECT_EQ(popup->text_NumArray[0]->text(), "10");
    EXPECT_EQ(popup->text_NumArray[1]->text(), "20");
}

TEST_F(UIExpeditionInstanceDoctorTest, AHealReportsItsWaySelectsTheFirstRowAgainAndTheLastOneCloses) {
    Seat({{1001, 9}, {1002, 2}, {1003, 5}});
    Popup* popup = Open<Popup>(Popup::Path);
    ASSERT_TRUE(popup);
    Rows(popup)[2]->button_self->Press();
    EXPECT_EQ(Selected(popup), (std::vector<bool>{false, false, true}));
    TakeDots();

    popup->exCom_GetAds->OnClick();  // the advert heals 10
    EXPECT_EQ(E().GetRolePhysical(1003), 15);
    EXPECT_EQ(TakeDots(), std::vector<std::string>{R"(ExpeditionDoctor {"velmora_arg0":"Video"})"});
    // At 15 role 1003 has left the list, so row 0 of the remaining two, 1001, is selected.
    EXPECT_EQ(popup->m_curSelect, 0);
    EXPECT_EQ(Selected(popup), (std::vector<bool>{true, false}));

    ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 10);
    // The price is 100, so 10 diamonds end in no purchase and ClaimReward is not reached.
    popup->exCom_DiamondBtn->button_self->Press();
    EXPECT_EQ(E().GetRolePhysical(1001), 9) << "too few diamonds heal nobody";
    EXPECT_TRUE(TakeDots().empty());

    ItemManager::Instance().Item().SetItem(ItemIds::Diamond, 1000);
    popup->exCom_DiamondBtn->button_self->Press();  // diamonds heal 20
    // Row 0 is 1001, and 9 + 20 = 29 takes it off the list; 1002 with 2 is the only one left.
    EXPECT_EQ(E().GetRolePhysical(1001), 29);
    EXPECT_EQ(TakeDots(), (std::vector<std::string>{R"(DelItem {"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"ExpeditionDoctor"})",
                                                    R"(ExpeditionDoctor {"velmora_arg0":"Diamond"})"}));
    EXPECT_TRUE(Showing(Popup::Path)) << "1002 is still tired";
    popup->exCom_GetAds->OnClick();
    EXPECT_EQ(E().GetRolePhysical(1002), 12);
    // The close takes some frames, which have to pass before the screen counts as gone.
    Settle();
    EXPECT_FALSE(Showing(Popup::Path)) << "nobody is left below the threshold";
    EXPECT_EQ(popup->exCom_GetAds->placement, AD_Placement::None) << "the advert is unbound on close";
    EXPECT_FALSE(popup->exCom_GetAds->_callBack);
    // One paid heal took 100 of the 1000; the adverts cost no diamonds.
    EXPECT_EQ(ItemManager::Instance().Item().Item(ItemIds::Diamond), 900);
}

TEST_F(UIExpeditionInstanceDoctorTest, AHealPastTheMaximumLeavesNoStaminaEntry) {
    // At 45 both 40 and 44 count as tired, while a heal of 20 still overshoots the maximum of 50.
    CommonData::Instance->ExpeditionDoctorPhysicalRecoveryThreshold = 45;
    Seat({{1001, 40}, {1002, 44}});
    Popup* popup = Open<Popup>(Popup::Path);
    ASSERT_TRUE(popup);
    popup->exCom_DiamondBtn->button_self->Press();
    EXPECT_EQ(E().GetRolePhysical(1001), 50);
    // 40 + 20 is cut to 50, and a role at the maximum is kept without an entry, which
    // GetRolePhysical reads as full.
    EXPECT_FALSE(E().Data().RolePhysicalDic.contains(1001));
    // 1002 at 44 is still below 45, so the pop-up stays open with one row.
    EXPECT_EQ(Rows(popup).size(), 1u);
}

TEST_F(UIExpeditionInstanceDoctorTest, TheMapScreensDoctorButtonOpensIt) {
    Seat({{1001, 3}});
    InstanceManager::Instance().OnClickExpeditionInstance();
    // The map screen needs a step of the loop before it can be looked up by its path.
    engine::Loop::Step(0.05);
    auto* hub = dynamic_cast<UIExpeditionInstanceMapMain*>(UIManager::Instance().GetUIByName(UIExpeditionInstanceMapMain::Path));
    ASSERT_TRUE(hub && hub->button_Doctor);
    hub->button_Doctor->Press();
    engine::Loop::StepFrames(6, 0.05);
    EXPECT_TRUE(Showing(Popup::Path));
}

}  // namespace
