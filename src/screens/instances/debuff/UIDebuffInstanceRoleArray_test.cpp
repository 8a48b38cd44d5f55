/*
 * Drives the debuff instance's line-up screen through its widgets, then checks both what it draws
 * and what reaches the mode's data. The selection (CurSelectRoleID) and the seating
 * (BattleRoleDic, site to role id) live in the mode, not in the screen, so a test can seat a role
 * first and let the opening screen pick it up. From there a test taps role rows, seats and
 * buttons, or broadcasts ChangeDebuffInstanceBattleRole to make a seat redraw. A role is selected
 * first and seated second; a seat tap without a selection does nothing.
 */
#include "screens/instances/debuff/UIDebuffInstanceRoleArray.h"

#include <gtest/gtest.h>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "config/FriendConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/community/HouseManager.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "screens/instances/debuff/DebuffHubTest.h"
#include "ui/SpriteAtlasHelper.h"

namespace {

using Screen = UIDebuffInstanceRoleArray;

// Roles 1001 to 1003 owned; floors 0 to 2 open at house level 1, 3 to 5 at level 5.
class UIDebuffInstanceRoleArrayTest : public DebuffHubTest {
protected:
    void SetUp() override {
        DebuffHubTest::SetUp();
        // 1001 is already owned once the base SetUp has run, so these two bring the list to three
        // rows.
        for (int role : {1002, 1003}) CharacterManager::Instance().UnlockRole(role, false);
        // Index is the floor, which is also the seat's site; the value is the house level that
        // opens it.
        HouseManager::Instance().FloorUnlockLevels = {1, 1, 1, 5, 5, 5};
    }
    // Uses EXPECT because ASSERT needs a void function, so a test has to assert the returned
    // pointer itself before using it.
    static Screen* OpenScreen() {
        auto* s = dynamic_cast<Screen*>(UIManager::Instance().Show(Screen::Path));
        EXPECT_NE(s, nullptr);
        return s;
    }
    // Looks the row up afresh on each call: seating a role moves it to the front of UnlockedList,
    // so a row number or cell kept from before a seating may belong to another role. Null if the
    // role is not listed.
    static ElementDebuffInstanceRole* Cell(Screen* s, int roleId) {
        const std::vector<int>& list = Mode().UnlockedList();
        for (int row = 0; row < static_cast<int>(list.size()); ++row)
            if (list[static_cast<std::size_t>(row)] == roleId)
                return CellAt<ElementDebuffInstanceRole>(s->roleList.get(), row);
        return nullptr;
    }
    static void TapRole(Screen* s, int roleId) {
        ElementDebuffInstanceRole* cell = Cell(s, roleId);
        // A failed ASSERT leaves only this helper; the calling test goes on, already marked as
        // failed.
        ASSERT_TRUE(cell);
        Tap(cell->button);
    }
    /// A player's tap: refused by a seat that is not interactable.
    static bool TapSeat(Screen* s, int site) { return s->seats[static_cast<std::size_t>(site)]->button_Add->Press(); }
};

// Checks the blank state first, then seats 1002 at site 1 and follows the change through the data,
// the start button, the total power and the refilled list.
TEST_F(UIDebuffInstanceRoleArrayTest, AnEmptyLineUpShowsNoPowerNoBondAndNoStart) {
    Screen* s = OpenScreen();
    ASSERT_TRUE(s);
    EXPECT_EQ(TextOf(s->text_AllPower), "0");
    EXPECT_FALSE(s->btn_Start->interactable());
    for (const Screen::BondSlot& slot : s->bondSlots) {
        EXPECT_TRUE(On(slot.label));
        EXPECT_FALSE(On(slot.icon));
        EXPECT_FALSE(slot.button->interactable());
    }
    EXPECT_EQ(s->roleList->totalCount, 3);

    TapRole(s, 1002);
    TapSeat(s, 1);
    EXPECT_EQ(Mode().Data().BattleRoleDic, (std::map<int, int>{{1, 1002}}));
    EXPECT_TRUE(s->btn_Start->interactable());
    // The expected text comes from the mode's own total, so this proves that screen and mode
    // agree; the next check keeps two zeros from passing.
    EXPECT_EQ(TextOf(s->text_AllPower), Formula::FormatNumber(static_cast<double>(Mode().BattlePowerAll())));
    EXPECT_NE(Mode().BattlePowerAll(), 0);
    EXPECT_EQ(Mode().UnlockedList().front(), 1002) << "the seated role first";
    EXPECT_EQ(Mode().CurSelectRoleID, -1) << "the list's refill cleared the selection";
    EXPECT_TRUE(On(Cell(s, 1002)->image_Online));
    EXPECT_FALSE(On(Cell(s, 1001)->image_Online));
}

TEST_F(UIDebuffInstanceRoleArrayTest, ASeatShowsItsRoleAnOpenPlusOrTheHouseLevelThatOpensIt) {
    // The house has five floors: the sixth seat has no level to name.
    HouseManager::Instance().FloorUnlockLevels.resize(5);
    // Seated before the screen exists, so the first draw has to read it from the data.
    Mode().SetRoleInfoSite(0, 1001);
    Screen* s = OpenScreen();
    ASSERT_TRUE(s);
    struct Case {
        int site;
        std::string name;
        bool role, plus, condition, interactable;
    };
    // The seat's object name carries its state: the role id, "0" for open and empty, "-1" for
    // closed. With levels {1, 1, 1, 5, 5}, site 3 is closed and names level 5, while site 5 lies
    // past the end of the list and is closed with no text.
    const Case cases[] = {{0, "1001", true, false, false, true},
                          {1, "0", false, true, false, true},
                          {3, "-1", false, false, true, false},
                          {5, "-1", false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        ExComDebuffInstanceAddRole& seat = *s->seats[static_cast<std::size_t>(c.site)];
        EXPECT_EQ(seat.recTrans->gameObject()->name(), c.name);
        EXPECT_EQ(On(seat.role), c.role);
        EXPECT_EQ(On(seat.add), c.plus);
        EXPECT_EQ(On(seat.text_Condition), c.condition);
        EXPECT_EQ(seat.button_Add->interactable(), c.interactable);
    }
    EXPECT_EQ(TextOf(s->seats[3]->text_Condition), Formula::FormatLanguage(500261, 5));

    // The same role again: the model and the name stay, the level is written anew.
    ExComDebuffInstanceAddRole& seat = *s->seats[0];
    EXPECT_EQ(seat.playID, CharacterManager::Instance().GetRoleConfig(1001)->ID);
    engine::SceneObject* model = seat.model.get();
    // A marker text: a redraw that wrote the name again would replace it, just as a rebuilt model
    // would change the pointer taken above.
    seat.text_Name->SetText("kept");
    CharacterManager::Instance().GetRoleInfo(1001)->roleLevel = 7;
    // The first argument is the site to redraw, here seat 0.
    MsgArgs zero(MsgArgs::Array{0});
    MsgManager::Instance().Broadcast(BattleMsg::ChangeDebuffInstanceBattleRole, &zero);
    EXPECT_EQ(seat.model.get(), model);
    EXPECT_EQ(TextOf(seat.text_Name), "kept");
    EXPECT_EQ(TextOf(seat.text_Level), "7");

    // Only the seat a message names redraws.
    CharacterManager::Instance().GetRoleInfo(1001)->roleLevel = 8;
    // Names site 2, so seat 0 goes on showing 7 although the role's level is already 8.
    MsgArgs other(MsgArgs::Array{2});
    MsgManager::Instance().Broadcast(BattleMsg::ChangeDebuffInstanceBattleRole, &other);
    EXPECT_EQ(TextOf(seat.text_Level), "7");
    MsgArgs none;
    MsgManager::Instance().Broadcast(BattleMsg::ChangeDebuffInstanceBattleRole, &none);
    EXPECT_EQ(TextOf(seat.text_Level), "7") << "a message naming no seat";
}

// Covers the selection toggle and the seat taps that must leave BattleRoleDic as it was.
TEST_F(UIDebuffInstanceRoleArrayTest, ASeatTapNeedsASelectionAndTheSeatTheRoleHoldsChangesNothing) {
    Screen* s = OpenScreen();
    ASSERT_TRUE(s);
    TapSeat(s, 0);
    EXPECT_TRUE(Mode().Data().BattleRoleDic.empty()) << "nothing selected";

    TapRole(s, 1001);
    EXPECT_EQ(Mode().CurSelectRoleID, 1001);
    EXPECT_TRUE(On(Cell(s, 1001)->image_Select));
    TapRole(s, 1001);
    EXPECT_EQ(Mode().CurSelectRoleID, -1) << "a second tap deselects";
    EXPECT_FALSE(On(Cell(s, 1001)->image_Select));
    TapSeat(s, 0);
    EXPECT_TRUE(Mode().Data().BattleRoleDic.empty());

    TapRole(s, 1001);
    TapSeat(s, 0);
    // The first seating cleared the selection, so this tap selects 1001 again instead of toggling
    // it off. The seat tap after it finds the role already there and returns with the selection
    // kept.
    TapRole(s, 1001);
    TapSeat(s, 0);
    EXPECT_EQ(Mode().CurSelectRoleID, 1001) << "its own seat: nothing changed, still selected";
    EXPECT_EQ(Mode().Data().BattleRoleDic, (std::map<int, int>{{0, 1001}}));

    TapRole(s, 1002);
    // Floor 3 opens at house level 5, so the button refuses the press and the dictionary keeps its
    // single entry.
    EXPECT_FALSE(TapSeat(s, 3));
    EXPECT_EQ(Mode().Data().BattleRoleDic, (std::map<int, int>{{0, 1001}})) << "a locked floor";
}

TEST_F(UIDebuffInstanceRoleArrayTest, TwoActiveAndTwoPartlyMetBondsFillTheThreeSlotsInThatOrder) {
    // Four bonds on the same two roles, with buffs 3004, 3005, 3005, 3004. The icons differ
    // between 20003 and 20004, so the sprite in slot 2 tells which of the two partly met bonds was
    // taken.
    std::string rows = SampleHeader("FriendConfig");
    for (auto [id, buff] : {std::pair{20001, 3004}, {20002, 3005}, {20003, 3005}, {20004, 3004}})
        rows += std::to_string(id) + ",221," + std::to_string(buff) + ",1001;1002,1,1,2,5\n";
    FriendConfig::SetString(rows);
    Screen* s = OpenScreen();
    ASSERT_TRUE(s);
    // Sets the bond dictionaries by hand after opening, so SetRoleFriend has to be called to
    // redraw the slots from them.
    Mode().curFriendDic = {{20001, 1}, {20002, 2}};
    Mode().waitFriendDic = {{20003, 3}, {20004, 4}};
    s->SetRoleFriend();
    for (int k = 0; k < Screen::BondSlotCount; ++k) {
        SCOPED_TRACE(k);
        const Screen::BondSlot& slot = s->bondSlots[static_cast<std::size_t>(k)];
        EXPECT_TRUE(On(slot.icon));
        // The active bonds 20001 and 20002 take slots 0 and 1, which leaves slot 2 for 20003;
        // 20004 finds no room. An active bond hides the label, a partly met one keeps it over the
        // greyed icon.
        EXPECT_EQ(On(slot.label), k == 2);
        EXPECT_EQ(Grey(slot.icon.get()), k == 2) << "greyed while partly met";
        EXPECT_TRUE(slot.button->interactable());
    }
    EXPECT_EQ(s->bondSlots[0].icon->sprite(), SpriteAtlasHelper::Instance().GetSprite("Buff/Buff3004"));
    EXPECT_EQ(s->bondSlots[2].icon->sprite(), SpriteAtlasHelper::Instance().GetSprite("Buff/Buff3005"));

    ExComFriendBuffInfo& tip = *s->exCom_FriendBuffInfo;
    // Read before any tap: the tip moves sideways to the tapped slot but keeps its height.
    const float y = tip.recTrans->anchorPosition().y;
    // One active and one partly met bond, since both kinds open the tip.
    for (auto [k, bond] : {std::pair{1, 20002}, {2, 20003}}) {
        Tap(s->bondSlots[static_cast<std::size_t>(k)].button);
        EXPECT_EQ(tip.id, bond);
        EXPECT_TRUE(On(tip.recTrans));
        EXPECT_FLOAT_EQ(tip.recTrans->anchorPosition().x,
                        s->bondSlots[static_cast<std::size_t>(k)].rect->anchorPosition().x);
        EXPECT_FLOAT_EQ(tip.recTrans->anchorPosition().y, y);
    }
    Tap(s->button_FriendInfo);
    EXPECT_TRUE(Showing(FriendInfoPath));
}

// Covers a start with a level left to fight, then one with none left.
TEST_F(UIDebuffInstanceRoleArrayTest, StartClosesTheScreenAndFightsACopyOfTheFirstLevelNotWon) {
    // Leaves level 3 as the first one not won, which is the id expected in the battle data below.
    SetDay(5, 2);
    Mode().SetRoleInfoSite(0, 1001);
    Screen* s = OpenScreen();
    ASSERT_TRUE(s);
    Tap(s->btn_Start);
    SGameManager& game = SGameManager::Instance();
    ASSERT_TRUE(game.battleLevelData);
    EXPECT_EQ(game.CurBattleType, BattleTP::DebuffInstance);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the next
    // check covers both a wrong type and an empty shared_ptr.
    const auto* fought = std::any_cast<std::shared_ptr<DebuffInstanceLevelData>>(&game.battleLevelData->customData);
    ASSERT_TRUE(fought && *fought);
    EXPECT_EQ((*fought)->id, 3);
    EXPECT_NE(fought->get(), Mode().GetLevelData(3)) << "a copy, not the record's own level";
    EXPECT_FALSE(s->IsShowing());
    game.Uninstall();

    // Every level won: a stale tap only closes the screen.
    SetDay(5, 5);
    s = OpenScreen();
    // Kept for comparison: the same pointer afterwards shows that no new battle data was set up.
    const auto before = game.battleLevelData;
    // Calls the handler directly, so the button's interactable state plays no part.
    s->OnStartBtnClicked();
    EXPECT_EQ(ErrorsWith("no battle to start"), 1);
    EXPECT_EQ(game.battleLevelData, before);
}

}  // namespace
