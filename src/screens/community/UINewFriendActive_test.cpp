/*
 * Tests two community pop-ups, the one for a new bond and the one for a new building, on small
 * tables written by the fixture. The bond tests cover reuse of the screen with another bond and
 * the moment at which a bond stops being new. The building test covers a normal showing and one
 * without an id.
 */
#include "screens/community/UINewFriendActive.h"

#include <gtest/gtest.h>

#include "config/FriendConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/FriendManager.h"
#include "screens/community/CommunityScreenTest.h"
#include "screens/community/UIUnlockSpaceBuild.h"

namespace {

class CommunityPopUpTest : public CommunityScreenTest {
protected:
    void SetUp() override {
        CommunityScreenTest::SetUp();
        // Both bonds share buff 3001 and differ in their role lists: 20001 has two roles and 20002
        // has three, so going from one to the other brings the third slot into use.
        FriendConfig::SetString("ID,Name,BuffID,Friends,NeedLevel,BuffLevelSpace,BuffFrom,MaxLevel\n"
                                "int,int,int,int list,int,int,int,int\n,,,,,,,\n"
                                "20001,910110,3001,1001;1002,1,1,2,5\n20002,910111,3001,1001;1002;1003,1,1,2,5\n");
        SetLanguages("910110,双人行,,,,,\n910111,三人行,,,,,\n600620,效果提升{0},,,,,\n910112,银行,,,,,\n"
                     "910113,产出金币,,,,,\n");
        LanguageConfig::SetValue();
        auto buff = std::make_shared<BuffData>();
        buff->BuffID = 3001;
        buff->UpDesList = {"15%"};
        BuffManager::Instance().BuffDataDic.item[3001] = buff;
        FriendManager::Instance().SwitchToCloudData();
        CharacterManager::Instance().SwitchToCloudData();
    }
    static UINewFriendActive* ShowBond(int id) { return Open<UINewFriendActive>(UINewFriendActive::Path, {id}); }
};

TEST_F(CommunityPopUpTest, TheBondPopUpShowsOneModelPerRoleAndReplacesThoseOfTheLastShowing) {
    UINewFriendActive* popup = ShowBond(20001);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text_Nmae->text(), "双人行");
    EXPECT_TRUE(popup->recTrans_Slots[0]->gameObject()->IsActiveSelf());
    EXPECT_TRUE(popup->recTrans_Slots[1]->gameObject()->IsActiveSelf());
    EXPECT_FALSE(popup->recTrans_Slots[2]->gameObject()->IsActiveSelf());
    // The sample's roles have no interface models: the slots stay empty, quietly.
    engine::Ref<engine::SceneObject> placed = engine::SceneObject::Create("Earlier");
    // Puts an object into slot 0 by hand, so the second showing has something to give back before
    // it fills the slot.
    popup->models[0] = placed.get();
    UIManager::Instance().Close(UINewFriendActive::Path, false, false);
    Play(0.3);

    popup = ShowBond(20002);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(popup->recTrans_Slots[i]->gameObject()->IsActiveSelf()) << i;
    // The check waits for one loop step. The test's own reference then reads as null, so holding a
    // Ref does not keep a destroyed object alive.
    engine::Loop::Step(0.05);
    EXPECT_FALSE(placed) << "the model of the earlier showing is destroyed";
    EXPECT_EQ(popup->text_Nmae->text(), "三人行");
}

TEST_F(CommunityPopUpTest, LeavingTheBondPopUpMarksTheBondSeenOnce) {
    UINewFriendActive* popup = ShowBond(20001);
    // Still new while the pop-up is open: showing the bond does not mark it, only leaving does.
    ASSERT_TRUE(FriendManager::Instance().IsNewFriend(20001));
    popup->button_Return->onClick().Invoke();
    Play(0.3);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FALSE(FriendManager::Instance().IsNewFriend(20001));
    // The return button has already marked the bond, so a second attempt reports false.
    EXPECT_FALSE(FriendManager::Instance().ActiveNewFriend(20001));
}

TEST_F(CommunityPopUpTest, TheBuildingPopUpShowsTheBuildingAndClosesAtOnceWithoutOne) {
    CommunityBuildConfig::SetString("ID,Name,Des,Icon,UIIcon,Area,FuncID,UIPath,RankUpUIPath,MaxDes\n"
                                    "int,int,int,string,string,int,int,string,string,int\n,,,,,,,,,\n"
                                    "11000,910112,910113,,,0,0,,,0\n");
    CommunityBuildConfig::SetValue();
    auto* popup = Open<UIUnlockSpaceBuild>(UIUnlockSpaceBuild::Path, {11000});
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsShowing());
    EXPECT_EQ(popup->text_Name->text(), "银行");
    EXPECT_EQ(popup->text_Des->text(), "产出金币");
    // No time is played before the next check, because this pop-up's return handler closes it at
    // once, unlike the bond pop-up above.
    popup->button_Return->onClick().Invoke();
    EXPECT_FALSE(popup->IsShowing());

    // Without an id OnShow closes the screen itself; the check goes through the earlier pointer,
    // so it relies on the screen object being kept and reused.
    Open<UIUnlockSpaceBuild>(UIUnlockSpaceBuild::Path);
    EXPECT_FALSE(popup->IsShowing());
}

}  // namespace
