/*
 * Tests the line-up page against sample roles and bonds, with the real managers behind it. The
 * fixture prepares the managers and role models; each test then places roles directly, opens the
 * page, and drives it by broadcasting messages or pressing buttons. Results are read from the
 * managers, from widget visibility and from the names the sites give their objects.
 */
#include "screens/roles/UIHouseRoleArray.h"

#include <gtest/gtest.h>

#include "data/roles/FriendManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/community/HouseManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/assets/Template.h"
#include "engine/ui/Toggle.h"
#include "framework/BattleMsg.h"
#include "resources/SpawnManager.h"
#include "screens/roles/RolesScreenTest.h"
#include "screens/roles/UIAdvancedRoleLevelChild.h"
#include "screens/roles/UIRoleLevelChild.h"
#include "ui/listview/RondixVerticalRect.h"

namespace {

// Sample data: bond 20001 is roles 1001 and 1002, bond 20002 roles 1001, 1003 and 1004;
// roles 1004 to 1006 have equipment, 1004 is of quality 4, 1001 of quality 1.
class UIHouseRoleArrayTest : public RolesScreenTest {
protected:
    void SetUp() override {
        RolesScreenTest::SetUp();
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementRole::AssetsName, "UI", 0);
        OpenFuncManager::Instance().SwitchToCloudData();
        OpenFuncManager::Instance().LocalData()->UnlockFuncList.push_back(FriendManager::OpenFuncID);
        FriendManager::Instance().SwitchToCloudData();
        MainLevelManager::Instance().SwitchToCloudData();
        HouseManager& house = HouseManager::Instance();
        house.SwitchToCloudData();
        // House level 1 opens the first four floors.
        house.FloorUnlockLevels = {1, 1, 1, 1, 3};  // the sixth floor: no house level opens it
        for (const char* model : {"Prefabs/Role/Role1001ui", "Prefabs/Role/Role1002ui", "Prefabs/Role/Role1004ui"})
            engine::AssetTestHooks::Add(model, engine::Template::FromJson("m", R"({"name": "m"})"));
    }
    UIHouseRoleArray* ShowPage() {
        auto* page = Open<UIHouseRoleArray>(UIHouseRoleArray::Path);
        engine::Loop::Step(0.05);
        return page;
    }
    // Writes the site straight into the character manager, bypassing the page's two-step placing,
    // so a line-up can exist before the page opens. The role is made owned first.
    static void Place(int site, int role) {
        Own(role);
        CharacterManager::Instance().SetRoleInfoSite(site, role);
    }
    // The arguments live on the stack, so handlers must be done with them when Broadcast returns.
    // The tests depend on the same immediate delivery, as they check results right after sending.
    static void Send(int msg, int arg) {
        MsgArgs args(MsgArgs::Array{arg});
        MsgManager::Instance().Broadcast(msg, &args);
    }
    static std::string Name(const ExComAddRole& site) { return site.recTrans->gameObject()->name(); }
    // Returns null when the site has no model holder or no model under it, so callers assert the
    // result before comparing models.
    static engine::SceneObject* Model(const ExComAddRole& site) {
        engine::Transform* model = site.recTrans_Prefab ? site.recTrans_Prefab->Find(ExComAddRole::ModelName) : nullptr;
        return model ? model->gameObject() : nullptr;
    }
    /// Openings of the new-bond pop-up, which is not built: the guard logs each.
    std::size_t NewBondPopUps() const {
        return LinesWith(std::string("UIHouseRoleArray: cannot open ") + UIHouseRoleArray::NewFriendPath).size();
    }
};

TEST_F(UIHouseRoleArrayTest, ShowingDrawsTheLineUpWithoutCelebratingBondsAlreadyEffective) {
    Place(0, 1001);
    Place(1, 1002);
    // Checks the precondition: the bond must be effective before the page opens, or the missing
    // celebration below would prove nothing.
    ASSERT_EQ(FriendManager::Instance().EffectiveFriendBuffDic().count(20001), 1u);
    CharacterManager::Instance().CurSelectRoleID = 1003;  // left from a placing never finished
    UIHouseRoleArray* page = ShowPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(CharacterManager::Instance().CurSelectRoleID, 0);
    EXPECT_EQ(page->oldFriendList, std::vector<int>{20001});
    EXPECT_TRUE(Shown(page->recTrans_RoleArrange.get()));
    EXPECT_FALSE(Shown(page->recTrans_SelectRole.get()));
    EXPECT_TRUE(Shown(page->image_FriendBuffIcon[0].get()));
    EXPECT_FALSE(Shown(page->recTrans_FriendBuffEmpty[0].get()));
    // Without this check the loop below would pass on an empty animation list.
    EXPECT_FALSE(page->DotAnims().empty());
    for (const auto& tween : page->DotAnims()) EXPECT_FALSE(tween && tween->IsPlaying()) << tween->id;
    const auto& roles = CharacterManager::Instance();
    EXPECT_EQ(page->loop_RoleList->totalCount, static_cast<int>(roles.UnlockedList.size() + roles.LockedList.size()));

    // Site names: occupant, empty open, locked with its house level, locked with none to tell.
    struct Case {
        int site;
        std::string name;
        bool add, condition;
    } cases[] = {{0, "1001", false, false}, {1, "1002", false, false}, {3, "0", true, false}, {4, "-1", false, true},
                 {5, "-1", false, false}};
    // Sites 0 and 1 hold the placed roles. Site 3 needs house level 1 and is open, so it offers
    // the add button. Site 4 needs level 3 and shows that condition, while site 5 lies beyond the
    // five unlock levels and has no condition to show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.site);
        const ExComAddRole& site = *page->exCom_AddRole[c.site];
        EXPECT_EQ(Name(site), c.name);
        EXPECT_EQ(Shown(site.button_Add.get()), c.add);
        EXPECT_EQ(Shown(site.text_Condition.get()), c.condition);
    }
    // The digit comes from the fifth unlock level set in SetUp, so changing that list means
    // changing this check.
    EXPECT_NE(page->exCom_AddRole[4]->text_Condition->text().find('3'), std::string::npos)
        << page->exCom_AddRole[4]->text_Condition->text();
}

TEST_F(UIHouseRoleArrayTest, PlacingARoleTakesTheTappedSiteAndReturnsToTheLineUp) {
    Place(0, 1001);
    Own(1002);
    UIHouseRoleArray* page = ShowPage();
    ASSERT_TRUE(page);
    ExComAddRole& site1 = *page->exCom_AddRole[1];

    // Nothing being placed: an empty site's add button does nothing.
    site1.OnClickAdd();
    EXPECT_EQ(CharacterManager::Instance().GetRoleInfoBySite(1), nullptr);

    // From here on the same site button has a different effect, because the message sets
    // CurSelectRoleID through the page.
    Send(BattleMsg::UI_StartPitchRole, 1002);
    EXPECT_EQ(page->sSelectRole, 1002);
    EXPECT_EQ(CharacterManager::Instance().CurSelectRoleID, 1002);
    EXPECT_TRUE(Shown(page->recTrans_SelectRole.get()));
    EXPECT_FALSE(Shown(page->recTrans_RoleArrange.get()));
    EXPECT_TRUE(Shown(page->recTrans_ArrayBtns.get()));
    EXPECT_EQ(page->element_SelectRoleInfo->roleID, 1002);

    // Goes through the button's listener rather than calling the handler, so the wiring is covered
    // too. Placing and the return to the line-up must both be complete when Press returns.
    site1.button_Add->Press();
    const RoleInfo* placed = CharacterManager::Instance().GetRoleInfoBySite(1);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->roleId, 1002);
    EXPECT_EQ(CharacterManager::Instance().CurSelectRoleID, 0) << "back in the line-up layout";
    EXPECT_TRUE(Shown(page->recTrans_RoleArrange.get()));
    EXPECT_EQ(Name(site1), "1002");
    // Bond 20001 needs roles 1001 and 1002. Only 1001 stood on a site when the page opened, so the
    // snapshot lacked the bond until this placing. A count of exactly one also shows that later
    // redraws did not announce it again.
    EXPECT_EQ(NewBondPopUps(), 1u) << "bond 20001 became effective for the first time";

    // Placing onto an occupied site through its role button.
    Own(1003);
    Send(BattleMsg::UI_StartPitchRole, 1003);
    page->exCom_AddRole[0]->button_Role->Press();
    // Role 1003 takes the site from 1001, which held it since the start of the test.
    EXPECT_EQ(CharacterManager::Instance().GetRoleInfoBySite(0)->roleId, 1003);
    EXPECT_EQ(Name(*page->exCom_AddRole[0]), "1003");

    // Nothing being placed: the role button opens the occupant's level screen.
    page->exCom_AddRole[0]->button_Role->Press();
    EXPECT_TRUE(Showing<UIRoleLevelChild>(UIRoleLevelChild::Path));
}

TEST_F(UIHouseRoleArrayTest, ModelsAreRebuiltForRolesWithEquipmentOnlyAndSiteTwoHidesAnyRoleButTheTutorials) {
    Place(0, 1001);
    Place(1, 1004);
    Place(2, 1002);
    UIHouseRoleArray* page = ShowPage();
    ASSERT_TRUE(page);
    ExComAddRole& plain = *page->exCom_AddRole[0];
    ExComAddRole& equipped = *page->exCom_AddRole[1];
    // Taken before the upgrade message, so that the identity checks below can tell a kept model
    // from a rebuilt one.
    engine::Ref<engine::SceneObject> plainModel = Model(plain), equippedModel = Model(equipped);
    ASSERT_TRUE(plainModel && equippedModel);
    EXPECT_FALSE(Shown(plain.recTrans_Vfx_Point.get()));
    EXPECT_TRUE(Shown(equipped.recTrans_Vfx_Point.get())) << "quality 4";
    EXPECT_EQ(Name(*page->exCom_AddRole[2]), "0") << "site 2 holds a role other than the tutorial's";

    // The page's handler for this message ignores its argument and redraws all six sites, so the 0
    // selects no particular role.
    Send(BattleMsg::UI_RoleUpgrade, 0);
    EXPECT_EQ(Model(plain), plainModel.get()) << "same row, same model";
    EXPECT_NE(Model(equipped), equippedModel.get()) << "equipment may change the look";
    // The count guards against models piling up: a rebuild that left the old one in place would
    // give 3 children instead of 2.
    EXPECT_EQ(plain.recTrans_Prefab->childCount(), 2) << "the effect point and one model";
    EXPECT_EQ(equipped.recTrans_Prefab->childCount(), 2);

    // A site that empties keeps its old model until the next rebuild.
    CharacterManager::Instance().SetRoleInfoSite(0, 0);
    // The test broadcasts nothing after emptying the site, so the manager's call alone must have
    // brought the change to the site's widget.
    EXPECT_EQ(plain.playID, -1);
    EXPECT_FALSE(Shown(plain.recTrans_Role.get()));
}

TEST_F(UIHouseRoleArrayTest, ReopeningLeavesOneSubscriptionAndTheBondTooltipFollowsItsSlot) {
    Place(0, 1001);
    Place(1, 1003);
    UIHouseRoleArray* page = ShowPage();
    ASSERT_TRUE(page);
    // The pointer from the first show is used again further down, so the test relies on the closed
    // page being kept and shown again rather than rebuilt.
    UIManager::Instance().Close(UIHouseRoleArray::Path, false, false, true);
    ShowPage();
    ShowPage();
    UIManager::Instance().Close(UIHouseRoleArray::Path, false, false, true);
    // Two shows in a row were followed by a single close, which must still leave no handler for
    // these messages.
    for (int msg : {BattleMsg::UI_StartPitchRole, BattleMsg::UI_PitchRoleEnd, BattleMsg::CloseRoleChildUI})
        EXPECT_FALSE(MsgManager::Instance().Contains(msg)) << msg;

    ShowPage();
    // Bond 20002 waits for role 1004: its slot is greyed but pressable, the next disabled.
    const auto& waiting = FriendManager::Instance().SubFriendBuffDic();
    // Roles 1001 and 1003 are placed, two of the three that bond 20002 needs, which is why it
    // waits instead of being effective.
    ASSERT_EQ(waiting.count(20002), 1u);
    const std::size_t effective = FriendManager::Instance().EffectiveFriendBuffDic().size();
    const std::size_t used = effective + waiting.size();
    // Keeps `used` a valid index into the three slots and guarantees one free slot to check as
    // disabled. With no effective and one waiting bond, used is 1: slot 0 can be pressed and slot
    // 1 cannot.
    ASSERT_LT(used, 3u);
    EXPECT_TRUE(page->button_FriendBuff[used - 1]->interactable());
    EXPECT_FALSE(page->button_FriendBuff[used]->interactable());
    EXPECT_TRUE(Shown(page->recTrans_FriendBuffEmpty[used - 1].get())) << "the placeholder stays for a waiting bond";

    page->button_FriendBuff[used - 1]->Press();
    ASSERT_TRUE(page->exCom_FriendBuffInfo);
    EXPECT_TRUE(Shown(page->exCom_FriendBuffInfo->recTrans.get()));
    // Slot used - 1 holds the last waiting bond in ascending id order, so this expects 20002 to be
    // the highest waiting id.
    EXPECT_EQ(page->exCom_FriendBuffInfo->id, 20002);
    auto* slot = dynamic_cast<engine::UiRect*>(page->button_FriendBuff[used - 1]->transform());
    EXPECT_FLOAT_EQ(page->exCom_FriendBuffInfo->recTrans->anchorPosition().x, slot->anchorPosition().x);
}

}  // namespace
