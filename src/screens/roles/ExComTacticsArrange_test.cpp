// The tactics arrangement panel over its sample templates and the sample roles.
#include "screens/roles/ExComTacticsArrange.h"

#include <gtest/gtest.h>

#include "config/PlayerCharacterConfig.h"
#include "data/roles/FriendManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/HouseManager.h"
#include "framework/Formula.h"
#include "resources/SpawnManager.h"
#include "screens/roles/ElementRoleArrange.h"
#include "screens/roles/RolesScreenTest.h"
#include "ui/widgets/ExComFriendBuffInfo.h"
#include "ui/listview/RondixVerticalRect.h"

namespace {

// Sample data: bond 20001 is roles 1001 and 1002; roles 1001 and 1101 are of quality 1,
// 1002 of 2, 1003 of 3 and 1004 of 4.
class TacticsArrangeTest : public RolesScreenTest {
protected:
    void SetUp() override {
        RolesScreenTest::SetUp();
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementRoleArrange::AssetsName, "UI", 0);
        OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(FriendManager::OpenFuncID);
        FriendManager::Instance().SwitchToCloudData();
        HouseManager& house = HouseManager::Instance();
        house.SwitchToCloudData();
        house.FloorUnlockLevels = {1, 1, 1, 1, 3, 5};
        // This order matches neither the quality order nor the power order, so a sort that does
        // nothing would fail.
        for (int role : {1101, 1003, 1001, 1004, 1002}) Own(role);
        panel = ExComTacticsArrange::CreateInstance();
        ASSERT_TRUE(panel);
    }
    static std::vector<int> Order() {
        std::vector<int> ids;
        // Reads the manager's list and not the cells, because the panel sorts that list in place.
        for (const RoleInfo* info : CharacterManager::Instance().GetRoleInfoList()) ids.push_back(info->roleId);
        return ids;
    }
    /// The role cell bound to list row `row`.
    engine::Button* CellButton(int row) const {
        // The child index equals the list row because opening fills the list from row 0. A row
        // without a cell gives null.
        engine::Transform* content = panel->loop_List->m_Content.get();
        if (!content || row >= content->childCount()) return nullptr;
        return content->GetChild(row)->gameObject()->GetComponent<engine::Button>();
    }

    std::unique_ptr<ExComTacticsArrange> panel;
};

TEST_F(TacticsArrangeTest, RolesSortByQualityOrByPowerAndEqualOnesByLowerId) {
    CharacterManager& roles = CharacterManager::Instance();
    // OnInite left the sort toggle on, so opening sorts by quality. Roles 1001 and 1101 tie at
    // quality 1 and go by id.
    panel->SetExCom(ExComTacticsArrange::RoleTab, nullptr);
    EXPECT_EQ(Order(), (std::vector<int>{1004, 1003, 1002, 1001, 1101}));

    // The change is heard by OnSortToggle, so the order switches without opening the panel again.
    panel->toggle_Sort->SetIsOn(false);
    // Powers: 1003 53, 1004 32, 1001 and 1002 30 each, 1101 0.
    EXPECT_EQ(roles.CountPower(1001), roles.CountPower(1002));
    EXPECT_EQ(Order(), (std::vector<int>{1003, 1004, 1001, 1002, 1101})) << "equal power: the lower id first";
    panel->toggle_Sort->SetIsOn(true);
    EXPECT_EQ(Order(), (std::vector<int>{1004, 1003, 1002, 1001, 1101}));
}

TEST_F(TacticsArrangeTest, TheTrapTabHidesTheRolesAndTheRoleToggleFollowsOnlyWhileOpen) {
    panel->SetExCom(ExComTacticsArrange::TrapTab, nullptr);
    EXPECT_FALSE(panel->recTrans_RoleArrange->gameObject()->IsActiveSelf());
    EXPECT_TRUE(panel->toggle_TrapArrange->isOn());
    EXPECT_FALSE(panel->toggle_RoleArrange->isOn());
    // Opening on the trap tab returns before the list is counted, so a new panel still has 0 here.
    EXPECT_EQ(panel->loop_List->totalCount, 0);

    panel->SetExCom(ExComTacticsArrange::RoleTab, nullptr);
    EXPECT_TRUE(panel->recTrans_RoleArrange->gameObject()->IsActiveSelf());
    EXPECT_TRUE(panel->toggle_RoleArrange->isOn());
    EXPECT_EQ(panel->loop_List->totalCount, 5);
    panel->toggle_TrapArrange->SetIsOn(true);  // the group turns the role tab off
    EXPECT_FALSE(panel->recTrans_RoleArrange->gameObject()->IsActiveSelf());
    // The way back runs through the same handler: the role toggle turning on shows the page again.
    panel->toggle_RoleArrange->SetIsOn(true);
    EXPECT_TRUE(panel->recTrans_RoleArrange->gameObject()->IsActiveSelf());

    panel->CloseExCom();
    // Closing stopped the tab listeners, so the page stays as the last heard change left it, which
    // was shown.
    panel->toggle_TrapArrange->SetIsOn(true);
    EXPECT_TRUE(panel->recTrans_RoleArrange->gameObject()->IsActiveSelf()) << "closed: the tabs are not heard";
}

TEST_F(TacticsArrangeTest, ACellTapSeatsItsRoleOnTheChosenSiteAndTheCellShowsItsPower) {
    CharacterManager& roles = CharacterManager::Instance();
    panel->SetExCom(ExComTacticsArrange::RoleTab, nullptr);
    // The site is changed after the cells were filled, so the tap must use the value current at
    // that moment.
    roles.CurSelectBattlePosIndex = 2;
    // Row 0 is role 1004, the only one of quality 4, which is why the site map below holds 2 and
    // 1004.
    engine::Button* first = CellButton(0);
    ASSERT_NE(first, nullptr);
    first->onClick().Invoke();
    EXPECT_EQ(roles.Data().BattleRoleDic, (std::map<int, int>{{2, 1004}}));
    const auto* force = first->transform()->Find("Text_Force")->gameObject()->GetComponent<engine::Text>();
    EXPECT_EQ(force->text(), Formula::FormatLanguage(ElementRoleArrange::PowerText,
                                                     Formula::FormatNumber(static_cast<double>(roles.CountPower(1004)))));
    // The same cell is tapped again without a refill; only the chosen site differs.
    roles.CurSelectBattlePosIndex = -1;
    first->onClick().Invoke();
    EXPECT_TRUE(roles.Data().BattleRoleDic.empty()) << "a site below 0 takes the role off";
}

TEST_F(TacticsArrangeTest, TheCloseActionRunsOncePerOpening) {
    int runs = 0;
    // The action is moved out of the panel before it runs, so the inner close finds none. If it
    // were still stored, the two would call each other without end.
    panel->SetExCom(ExComTacticsArrange::RoleTab, [&] {
        ++runs;
        panel->CloseExCom();  // an owner that closes again from its action
    });
    panel->button_Return->onClick().Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(panel->_PosIndex, -1);
    EXPECT_EQ(panel->loop_List->totalCount, 0);
    panel->CloseExCom();
    EXPECT_EQ(runs, 1) << "nothing to run without a new opening";
    // A new opening stores a new action, and closing runs it for the trap tab as well.
    panel->SetExCom(ExComTacticsArrange::TrapTab, [&] { ++runs; });
    panel->CloseExCom();
    EXPECT_EQ(runs, 2);
}

TEST_F(TacticsArrangeTest, BondSlotsShowTheEffectiveBondsAndTheTooltipFollowsItsSlot) {
    CharacterManager& roles = CharacterManager::Instance();
    // Both members of bond 20001 need a site for it to take effect. This comes before the opening,
    // which is when the slots read the bonds.
    roles.SetRoleInfoSite(0, 1001);
    roles.SetRoleInfoSite(1, 1002);
    ASSERT_EQ(FriendManager::Instance().EffectiveFriendBuffDic().size(), 1u);
    panel->SetExCom(ExComTacticsArrange::RoleTab, nullptr);
    for (int j = 0; j < ExComTacticsArrange::BondSlotCount; ++j) {
        SCOPED_TRACE(j);
        const auto& slot = panel->bondSlots[static_cast<std::size_t>(j)];
        // With one effective bond only slot 0 lies below the count; slots 1 and 2 are switched
        // off.
        EXPECT_EQ(slot.button->interactable(), j == 0);
        EXPECT_EQ(Shown(slot.icon.get()), j == 0);
        EXPECT_EQ(Shown(slot.label.get()), j == 0);
    }
    // Called directly, since the button of slot 1 is not interactable. Slot 1 is not below the
    // bond count of 1, so the call returns early.
    panel->OnClickFriendBuff(1);
    EXPECT_FALSE(Shown(panel->exCom_FriendBuffInfo->recTrans.get())) << "no bond behind slot 1";
    // Goes through the listener that captured slot 0, and so through the whole path from tap to
    // tooltip.
    panel->bondSlots[0].button->onClick().Invoke();
    EXPECT_TRUE(Shown(panel->exCom_FriendBuffInfo->recTrans.get()));
    EXPECT_EQ(panel->exCom_FriendBuffInfo->id, 20001);
    // Only x is compared: the tooltip lines up with its slot but sits below it.
    EXPECT_EQ(panel->exCom_FriendBuffInfo->recTrans->anchorPosition().x, panel->bondSlots[0].rect->anchorPosition().x);
}

}  // namespace
