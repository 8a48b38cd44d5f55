/*
 * Checks the places where a bond is put on screen: the tooltip, the buff level shown in lists, and
 * the bond list screen. The cases work on shared singletons, namely the role data, the config
 * tables and the spawn pool, so each prepares the state it reads before it draws. The two cases
 * that draw widgets end by checking that no error was logged.
 */
#include <gtest/gtest.h>

#include "config/FriendConfig.h"
#include "data/battledata/BuffData.h"
#include "data/battledata/LevelDataPool.h"
#include "framework/Formula.h"
#include "resources/SpawnManager.h"
#include "ui/BondTexts.h"
#include "screens/roles/ElementFriendItem.h"
#include "ui/widgets/ExComFriendBuffInfo.h"
#include "screens/roles/RolesScreenTest.h"
#include "screens/roles/UIFriendInfo.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/listview/RondixVerticalRect.h"

namespace {

// Sample data: bond 20001 "老友记" is roles 1001 ("阿福") and 1002 ("小美") with buff 3001,
// bond 20002 "守家三人组" roles 1001, 1003 and 1004 with buff 3002; both describe their
// buff with "效果提升{0}".
class BondDisplaysTest : public RolesScreenTest {
protected:
    static FriendConfig& Bond(int id) { return *FriendConfig::GetConfigByID(id); }
};

TEST_F(BondDisplaysTest, TheTooltipNamesTheBondsRolesInRedWhenOffTheLineUp) {
    auto info = ExComFriendBuffInfo::CreateInstance();
    ASSERT_TRUE(info);
    // Only 1002 has a site, so 1001 is the one role of the bond whose name is expected in red.
    CharacterManager::Instance().RoleToSite = {{1002, 0}};
    info->SetExCom(20001, 2);
    EXPECT_TRUE(Shown(info->recTrans.get()));
    EXPECT_EQ(info->id, 20001);
    EXPECT_EQ(info->text_Name->text(), "老友记");
    EXPECT_EQ(info->text_FriendBuffNeedName->text(), Formula::StrRed("阿福", true) + ",小美");
    EXPECT_TRUE(info->text_FriendBuffDes->text().starts_with("效果提升")) << info->text_FriendBuffDes->text();
    // One spare copy of buff 3001 in the pool shows that the tooltip gave back the one it took for
    // the description.
    EXPECT_EQ(LevelDataPool<BuffData>::SpareCount(3001), 1u) << "the buff copy went back";
    for (const auto* part : {&info->text_Name, &info->text_FriendBuffNeedName, &info->text_LC_500262, &info->text_LC_500263})
        EXPECT_TRUE(Shown(part->get()));

    // With no bond the description label stays in use for the "no bond" text, while the name, the
    // role names and both captions are hidden.
    info->SetExCom(0, 0);
    EXPECT_EQ(info->text_FriendBuffDes->text(), "该角色暂无羁绊");
    for (const auto* part : {&info->text_Name, &info->text_FriendBuffNeedName, &info->text_LC_500262, &info->text_LC_500263})
        EXPECT_FALSE(Shown(part->get()));
    info->CloseExCom();
    EXPECT_EQ(info->id, -1);
    EXPECT_FALSE(Shown(info->recTrans.get()));
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BondDisplaysTest, TheListedBuffLevelFollowsTheLowestRoleLevel) {
    // A reference to the table row itself, so the BuffLevelSpace set in each case is what
    // ListBuffLevel reads.
    FriendConfig& bond = Bond(20001);
    struct Case {
        int level1001, level1002, space, buffLevel;  // a level 0: not owned
    };
    // The expected level is the lowest role level divided by the space, rounded down, less one: 20
    // / 5 - 1 = 3, and 3 / 2 gives 1 - 1 = 0. A role not owned or a space of 0 gives 0.
    const Case cases[] = {{5, 9, 2, 1}, {3, 9, 2, 0}, {4, 4, 2, 1}, {9, 0, 2, 0}, {30, 20, 5, 3}, {30, 20, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level1001 << "," << c.level1002 << " / " << c.space);
        // Starts from fresh role data, since the fourth case needs 1002 not owned although the
        // cases before it own it.
        CharacterManager::Instance().SwitchToCloudData();
        if (c.level1001) Own(1001).roleLevel = c.level1001;
        if (c.level1002) Own(1002).roleLevel = c.level1002;
        bond.BuffLevelSpace = c.space;
        EXPECT_EQ(BondTexts::ListBuffLevel(bond), c.buffLevel);
    }
}

TEST_F(BondDisplaysTest, TheBondListShowsEveryBondWithItsRoles) {
    SpawnManager::Instance().Install();
    // The pool for the row cells is made before the screen opens, because the list needs the
    // template to build its rows.
    SpawnManager::Instance().CreatePool(ElementFriendItem::AssetsName, "UI", 0);
    auto* ui = Open<UIFriendInfo>(UIFriendInfo::Path);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(ui->loop_List);
    EXPECT_EQ(ui->loop_List->totalCount, static_cast<int>(FriendConfig::ConfigList().size()));
    std::vector<ElementFriendItem*> items;
    for (int row = 0; row < 2; ++row)
        items.push_back(dynamic_cast<ElementFriendItem*>(RondixTemplateSource::GetBindElementScript(ui->loop_List.get(), row)));
    // The cast gives null for a row with no cell or another cell type, so this stops the test
    // before the items are used.
    ASSERT_TRUE(items[0] && items[1]);
    EXPECT_EQ(items[0]->text_Name->text(), "老友记");
    EXPECT_EQ(items[1]->text_Name->text(), "守家三人组");
    EXPECT_TRUE(Shown(items[0]->recTrans_RoleArray[1].get()));
    EXPECT_FALSE(Shown(items[0]->recTrans_RoleArray[2].get())) << "a bond of two roles";
    EXPECT_TRUE(Shown(items[1]->recTrans_RoleArray[2].get()));
    EXPECT_TRUE(items[0]->text_Des->text().starts_with("效果提升"));
    ui->button_Return->onClick().Invoke();
    // Gives the closing time to finish before the screen is asked whether it still shows.
    Play(0.5);
    EXPECT_FALSE(ui->IsShowing());
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
