/*
 * Drives a single pooled role cell through list rows and direct draws, and reads the result off
 * its widgets. SetUp builds the pool and the cell afresh for each test; Row imitates the list's
 * refresh call, while OnRefreshElement is called directly where only the face matters. Several
 * tests draw the same cell more than once on purpose, since reuse is where stale listeners and
 * leftover images would show.
 */
#include "screens/roles/ElementRole.h"

#include <gtest/gtest.h>

#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/items/ItemManager.h"
#include "framework/Formula.h"
#include "resources/SpawnManager.h"
#include "screens/roles/RolesScreenTest.h"
#include "screens/roles/UIAdvancedRoleLevelChild.h"

namespace {

// Sample data: role 1001 (quality 1, no frame sprite) takes 10 of fragment 2001 to
// unlock; role 1005 (quality 5, framed) evolves.
class ElementRoleTest : public RolesScreenTest {
protected:
    void SetUp() override {
        // The base set-up goes first, as the item data, the pool and the cell build on it.
        RolesScreenTest::SetUp();
        ItemManager::Instance().SwitchToCloudData();
        SpawnManager::Instance().Install();
        SpawnManager::Instance().CreatePool(ElementRole::AssetsName, "UI", 0);
        cell = ElementCellSpawn();
        ASSERT_NE(cell, nullptr);
    }
    static std::unique_ptr<ElementRole> ElementCellSpawn() {
        // The pool is created with the full path but asked by the last piece of it.
        engine::SceneObject* obj = SpawnManager::Instance().SpwanObject("Element_Role");
        auto* rect = obj ? dynamic_cast<engine::UiRect*>(obj->transform()) : nullptr;
        return rect ? std::make_unique<ElementRole>(rect) : nullptr;
    }
    void Row(int row) {
        // The cell reads its row from argument 1; the 0 only fills the place before it.
        MsgArgs args(MsgArgs::Array{0, row});
        cell->UpdateInfo(&args);
    }
    static ItemLocalData& Items() { return ItemManager::Instance().Item(); }

    std::unique_ptr<ElementRole> cell;
};

TEST_F(ElementRoleTest, RowsListOwnedRolesFirstAndARoleNotOwnedFollowsItsFragments) {
    Own(1005).roleLevel = 3;
    CharacterManager& roles = CharacterManager::Instance();
    roles.UnlockedList = {1005};
    roles.LockedList = {1001};
    // One short of the 10 that role 1001 needs, so a single added fragment crosses the limit.
    Items().SetItem(2001, 9);

    // Row 0 is the one owned role, so row 1 falls on the first locked one.
    Row(1);
    EXPECT_EQ(cell->roleID, 1001);
    EXPECT_FALSE(cell->isUnlock);
    EXPECT_EQ(cell->linkedTrans()->gameObject()->name(), "1");
    EXPECT_EQ(cell->text_Force->text(), Formula::GetLanguage(104));
    EXPECT_EQ(cell->text_Level->text(), "");
    EXPECT_TRUE(Shown(cell->image_Lock.get()));
    EXPECT_FLOAT_EQ(cell->image_Profile->color().a, 0.5f);
    EXPECT_TRUE(Grey(cell->image_Profile.get()));
    // Role 1001 has a quality colour for this band too, so these values show that the "not owned"
    // colour is applied last.
    const engine::Color band = cell->image_QualityL->color();
    EXPECT_NEAR(band.r, 210.f / 255.f, 1e-6);
    EXPECT_NEAR(band.g, 202.f / 255.f, 1e-6);
    EXPECT_NEAR(band.b, 185.f / 255.f, 1e-6);

    // Brings the count to 10 with no call to Row in between, so only the cell's own listener can
    // have changed the text.
    ItemManager::Instance().AddItem(2001, 1);
    EXPECT_EQ(cell->text_Force->text(), Formula::GetLanguage(178)) << "no list refresh needed";

    // The same cell now takes an owned role, which has to end its listening to fragment 2001.
    Row(0);
    EXPECT_EQ(cell->roleID, 1005);
    EXPECT_EQ(cell->text_Force->text(), std::to_string(roles.CountPower(1005))) << "a plain decimal";
    EXPECT_EQ(cell->text_Level->text(), Formula::FormatLanguage(106, 3));
    EXPECT_FALSE(Shown(cell->image_Lock.get()));
    EXPECT_EQ(cell->image_Profile->material(), nullptr);
    // A listener left over from role 1001 would write the fragment text over the power here.
    ItemManager::Instance().AddItem(2001, 1);
    EXPECT_EQ(cell->text_Force->text(), std::to_string(roles.CountPower(1005)))
        << "a recycled cell drops the fragment listener of its earlier role";
}

TEST_F(ElementRoleTest, TheQualityFrameTakesColourBandsOrTheFrameSprite) {
    const auto* plain = PlayerQualityConfig::GetConfigByID(CharacterManager::Instance().GetRoleConfig(1001, -1)->Quality);
    // Makes sure that the sample data still has a quality without a frame, on which the first case
    // rests.
    ASSERT_TRUE(plain && plain->FrameBG.empty());
    const struct {
        int role;
        bool owned, w, l, kuang;
    } cases[] = {{1001, true, true, true, false}, {1005, true, false, false, true}, {1005, false, false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.role) + (c.owned ? " owned" : " not owned"));
        cell->OnRefreshElement(c.owned, c.role, true);
        EXPECT_EQ(Shown(cell->image_QualityW.get()), c.w);
        EXPECT_EQ(Shown(cell->image_QualityL.get()), c.l);
        EXPECT_EQ(Shown(cell->image_QualityKuang.get()), c.kuang);
        EXPECT_FALSE(Shown(cell->recTrans_NoShow.get()));
    }
}

TEST_F(ElementRoleTest, TheRoleCardTakesNoTapsAndTheBadgeShowsForALinedUpRole) {
    Own(1005);
    CharacterManager::Instance().RoleToSite[1005] = 0;
    // The false draws the role as a card, which shows no red dot whatever the role's state and
    // disables the button.
    cell->OnRefreshElement(true, 1005, false);
    EXPECT_FALSE(Shown(cell->image_Red.get()));
    EXPECT_FALSE(cell->button_Self->enabled());
    EXPECT_TRUE(Shown(cell->image_Online.get()));
    EXPECT_NE(std::find(byLang.begin(), byLang.end(), "Image_Online=YSZ"), byLang.end());
}

TEST_F(ElementRoleTest, ATapOpensTheLevelScreenOfTheRolesKind) {
    CharacterManager& roles = CharacterManager::Instance();
    // With no owned roles the locked list starts at row 0, so the rows below are 1005, which
    // evolves, and then 1001.
    roles.UnlockedList = {};
    roles.LockedList = {1005, 1001};
    Row(0);
    cell->button_Self->onClick().Invoke();
    EXPECT_NE(Showing<UIAdvancedRoleLevelChild>(UIAdvancedRoleLevelChild::Path), nullptr);
    // Redrawing swaps the role under the same button, so the second tap has to open the other kind
    // of screen.
    Row(1);
    cell->button_Self->onClick().Invoke();
    EXPECT_NE(Showing<UIRoleLevelChild>(UIRoleLevelChild::Path), nullptr);

    // Set by hand, because a row that ends in -1 has its button disabled and can't be tapped.
    cell->roleID = -1;
    cell->OnClickSelf();
    EXPECT_EQ(Errors().back(), ElementRole::MissingRoleError);
}

}  // namespace
