/*
 * Opens the hub over seeded roles and house floors, drives its seats and spare-role cells through
 * their click events, and checks both the stored seating and what is drawn. The seating and the
 * selected role live in the mode's singleton, while the hub draws from them, so a test prepares
 * the seating and then opens the hub. The seating map goes from site to role id, and a selection
 * of -1 means no role is selected.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/community/HouseManager.h"
#include "framework/BattleMsg.h"
#include "screens/instances/charfrag/CharFragHubTest.h"
#include "ui/listview/RondixTemplateSource.h"

namespace {

using Cell = ElementCharFragInstanceOffLineRole;

// The line-up over the roles and house floors of `SetUpLineUp`.
class UICharFragInstanceMainLineUpTest : public CharFragHubTest {
protected:
    // The line-up is laid over the base fixture, so the base is set up first and torn down last,
    // and both line-up calls name the same message.
    void SetUp() override {
        CharFragHubTest::SetUp();
        SetUpLineUp(BattleMsg::ChangeCharFragInstanceBattleRole);
    }
    void TearDown() override {
        TearDownLineUp(BattleMsg::ChangeCharFragInstanceBattleRole);
        CharFragHubTest::TearDown();
    }
    /// The spare list's cells by row.
    static std::map<int, Cell*> Cells(Hub* hub) {
        // Keeps the bound elements that are role cells and linked to a transform. The row is
        // parsed from the game object's name, so a name that does not start with a number makes
        // std::stoi throw. The pointers are borrowed from the template source.
        std::map<int, Cell*> rows;
        for (auto& [id, element] : RondixTemplateSource::ScrollElementDict()[hub->lineUp.roleOffline->ListId()])
            if (auto* cell = dynamic_cast<Cell*>(element.get()); cell && cell->linkedTrans())
                rows[std::stoi(cell->linkedTrans()->gameObject()->name())] = cell;
        return rows;
    }
    // Returned by value, so a comparison works on a snapshot of the seating.
    static std::map<int, int> LineUp() { return Mode().Data().BattleRoleDic; }

};

TEST_F(UICharFragInstanceMainLineUpTest, SeatsFollowTheHouseFloorsAndShowTheSeatedRole) {
    // The condition text below is compared as literal English, so the language is fixed before the
    // hub draws it.
    Formula::SetCurLang("EN");
    Mode().SetRoleInfoSite(1, 1001);
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    for (int i = 0; i < Hub::SeatCount; ++i) {
        ElementCharFragInstanceOnlineRole& seat = *hub->lineUp.seats[static_cast<std::size_t>(i)];
        // Seats 0 to 2 are open and seats 3 to 5 are locked; lock and unlock are checked
        // separately because a seat showing both, or neither, would be wrong.
        EXPECT_EQ(On(seat.lock), i >= 3) << i;
        EXPECT_EQ(On(seat.unlock), i < 3) << i;
    }
    EXPECT_TRUE(On(hub->lineUp.seats[3]->text_Condition));
    EXPECT_EQ(TextOf(hub->lineUp.seats[3]->text_Condition), "Unlocks at house level 3");
    EXPECT_FALSE(On(hub->lineUp.seats[4]->text_Condition)) << "no level configured for floor 4";

    ElementCharFragInstanceOnlineRole& taken = *hub->lineUp.seats[1];
    EXPECT_TRUE(On(taken.roleInfo));
    EXPECT_FALSE(On(taken.empty));
    EXPECT_EQ(TextOf(taken.text_Lv), "Lv.1");
    EXPECT_EQ(TextOf(taken.text_Power), Formula::FormatNumber(CharacterManager::Instance().CountPower(1001)));
    EXPECT_TRUE(On(hub->lineUp.seats[0]->empty));
    EXPECT_FALSE(On(hub->lineUp.seats[0]->roleInfo));
}

TEST_F(UICharFragInstanceMainLineUpTest, ASeatTapMovesSwapsOrReplacesAndAlwaysClearsTheSelection) {
    struct Case {
        const char* what;
        std::map<int, int> before;
        int selected;
        int seat;
        std::map<int, int> after;
        std::vector<int> sent;
    };
    // Fields run in the order of the struct. In the first case role 1001 sits at site 0 and seat 2
    // is tapped, so the map becomes {2: 1001} and both touched sites are reported, 0 then 2.
    // Replacing an occupant touches one site, and a tap on the role's own seat reports none.
    const std::vector<Case> cases{
        {"seated role to an empty seat moves it", {{0, 1001}}, 1001, 2, {{2, 1001}}, {0, 2}},
        {"seated role to an occupied seat swaps", {{0, 1001}, {1, 1002}}, 1001, 1, {{0, 1002}, {1, 1001}}, {0, 1}},
        {"unseated role replaces the occupant", {{0, 1001}}, 1003, 0, {{0, 1003}}, {0}},
        {"a role onto its own seat changes nothing", {{0, 1001}}, 1001, 0, {{0, 1001}}, {}},
    };
    for (const Case& c : cases) {
        // The whole map is compared, so no seating may survive from the case before: role 1001
        // left at site 2 by the first case would break the second one's expected map.
        Mode().RefreshLevelsByDebug();
        for (const auto& [site, role] : c.before) Mode().SetRoleInfoSite(site, role);
        Hub* hub = Open();
        ASSERT_TRUE(hub);
        Mode().SetCurSelectRoleID(c.selected);
        // Cleared after the preparation, so that what is compared comes from the tap alone.
        sites.clear();
        hub->lineUp.seats[static_cast<std::size_t>(c.seat)]->unlock->onClick().Invoke();
        EXPECT_EQ(LineUp(), c.after) << c.what;
        EXPECT_EQ(sites, c.sent) << c.what;
        EXPECT_EQ(Mode().CurSelectRoleID(), -1) << c.what;
        EXPECT_FALSE(hub->lineUp.rolePanel.m_isOpenRoleArray) << c.what;
        // All four expected maps start with a real role and leave the tapped seat taken, so its
        // role info is expected to be on each time.
        const bool seated = !c.after.empty() && c.after.begin()->second != -1;
        EXPECT_EQ(On(hub->lineUp.seats[static_cast<std::size_t>(c.seat)]->roleInfo), seated) << c.what;
        UIManager::Instance().Close(Hub::Path, false, false, true);
    }
}

TEST_F(UICharFragInstanceMainLineUpTest, ASeatTapWithNothingSelectedOpensThePanelOnce) {
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    EXPECT_FALSE(hub->lineUp.rolePanel.m_isOpenRoleArray);
    hub->lineUp.seats[0]->unlock->onClick().Invoke();
    EXPECT_TRUE(hub->lineUp.rolePanel.m_isOpenRoleArray);
    EXPECT_TRUE(On(hub->lineUp.rolePanel.button_OfflineReturn));
    // Three roles are unlocked here; the next test unlocks 1004 and sees the count become 4.
    EXPECT_EQ(hub->lineUp.roleOffline->totalCount, 3);
    hub->lineUp.seats[0]->unlock->onClick().Invoke();
    EXPECT_TRUE(hub->lineUp.rolePanel.m_isOpenRoleArray) << "a second tap leaves it open";
    // With no role selected, neither tap may write a seat.
    EXPECT_TRUE(LineUp().empty());
    Tap(hub->lineUp.rolePanel.button_OfflineReturn);
    EXPECT_FALSE(hub->lineUp.rolePanel.m_isOpenRoleArray);
}

TEST_F(UICharFragInstanceMainLineUpTest, SpareCellsShowSeatingAndSelectionAndTogglePerRole) {
    Mode().SetRoleInfoSite(0, 1002);
    Hub* hub = Open();
    ASSERT_TRUE(hub);
    hub->OpenRoleArray(true, false);
    std::map<int, Cell*> cells = Cells(hub);
    ASSERT_EQ(cells.size(), 3u);
    // Row r of the spare list shows the role at order[r], which is how the cells below are matched
    // to their roles.
    const std::vector<int>& order = Mode().UnlockedList();
    ASSERT_EQ(order.front(), 1002) << "seated roles come first";
    for (const auto& [row, cell] : cells) {
        const int role = order[static_cast<std::size_t>(row)];
        EXPECT_EQ(On(cell->img_IconOnline), role == 1002) << role;
        EXPECT_FALSE(On(cell->select)) << role;
        // The role's LocateTP picks both the label and the sprite: a type of 2 would give text
        // 4102 and the sprite Imag_CharAttr2.
        const int type = CharacterManager::Instance().GetRoleConfig(role)->LocateTP;
        EXPECT_EQ(TextOf(cell->text_Type), Formula::GetLanguage(4100 + type)) << role;
        ASSERT_TRUE(cell->img_Type && cell->img_Type->sprite()) << role;
        EXPECT_EQ(cell->img_Type->sprite()->name(), "Imag_CharAttr" + std::to_string(type)) << role;
    }

    // Instance ids tell a refresh from a rebuild: if selecting a role recreated the cells, the two
    // sets would differ even though the list looked the same.
    std::set<engine::InstanceId> before;
    for (const auto& [row, cell] : cells) before.insert(cell->linkedTrans()->GetInstanceID());
    Tap(cells[1]->button);
    EXPECT_EQ(Mode().CurSelectRoleID(), order[1]);
    // The cells are looked up again after the tap, so the checks read what is bound now and not
    // pointers taken before the refresh.
    cells = Cells(hub);
    EXPECT_TRUE(On(cells[1]->select));
    EXPECT_FALSE(On(cells[0]->select));
    std::set<engine::InstanceId> after;
    for (const auto& [row, cell] : cells) after.insert(cell->linkedTrans()->GetInstanceID());
    EXPECT_EQ(after, before) << "the same count refreshes the cells in place";
    Tap(cells[1]->button);
    EXPECT_EQ(Mode().CurSelectRoleID(), -1) << "a second tap deselects";

    CharacterManager::Instance().UnlockRole(1004, false);
    hub->RefreshRoleOffline();
    EXPECT_EQ(hub->lineUp.roleOffline->totalCount, 4) << "a new role rebuilds the list";
    EXPECT_EQ(Cells(hub).size(), 4u);
}

}  // namespace
