/*
 * Runs the real screen against small in-memory configs and checks what a player would see: locks,
 * the hot mark, blessing texts, messages and opened screens. SetUp builds the same starting state
 * for every test, and each test then changes the community level, shop counters or saved guide
 * before opening the screen. Because the screen computes its state in OnShow, a changed level is
 * seen only after closing and reopening, while blessing progress can also arrive by broadcast.
 */
#include "screens/shop/UIRecruitMain.h"

#include <gtest/gtest.h>

#include "config/ChoukaDropGroupConfig.h"
#include "data/CommonData.h"
#include "data/account/GuideManager.h"
#include "data/community/CommunityManager.h"
#include "data/shop/ShopDataManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/shop/ShopScreenSlots.h"
#include "screens/shop/UIOpenBlessingBag.h"
#include "screens/shop/UIRecruitChouka.h"
#include "data/items/IconSprites.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

/// Six pools unlocked at community levels 0, 2, 4, 6, 8 and 10, over a community at
/// level 4, with the default three draws per bag and three bags a day.
class UIRecruitMainTest : public ScreenTestBase {
protected:
    void SetUp() override {
        // Short templates that expose the arguments: {0} and {1} in text 179 show that the locked
        // message receives two values, and the other texts show the single number they are given.
        ScreenTestBase::SetUp();
        SetLanguages("179,needs level {0} ({1}),,,,,\n500178,pool {0},,,,,\n171,{0} draws to go,,,,,\n"
                     "177,{0} bags left,,,,,\n");
        std::string rows = "h\nh\nh\n";
        // The last column is the unlock level, 2 * i, so the third row asks for level 4, exactly
        // the level set below. This puts the boundary case, level equal to requirement, into the
        // fixture.
        for (int i = 0; i < 6; ++i)
            rows += std::to_string(i + 1) + ",2001,1,0,0,10,0,0,0,0,10," + std::to_string(2 * i) + "\n";
        ChoukaDropGroupConfig::SetString(rows);
        CommonData::Instance = std::make_shared<CommonData>();
        CommunityManager::Instance().SwitchToCloudData();
        CommunityManager::Instance().LocalData()->CommunityLevel = 4;
        ShopDataManager::Instance().SwitchToCloudData();
        GuideManager::Instance().SwitchToCloudData();
        // Replaces the language image lookup with a function that does nothing, so the tests need
        // no artwork.
        IconSprites::SetLangSource([](engine::Image*, const std::string&) {});
        ShopScreenSlots::Regist();
        InstallScreens();
    }
    void TearDown() override {
        // Messages sit in a static pool and CommonData in a static pointer; both are emptied so
        // that one test's state does not reach the next.
        ExComHitMessage::Clear();
        CommonData::Instance.reset();
        ScreenTestBase::TearDown();
    }
    static ShopDataLocalData& Shop() { return *ShopDataManager::Instance().LocalData(); }
    static UIRecruitMain* Open() {
        return dynamic_cast<UIRecruitMain*>(UIManager::Instance().Show(UIRecruitMain::Path));
    }
    // Asks for activity in the whole tree, so a node under a hidden parent counts as off.
    static bool On(const engine::Component* c) { return c && c->gameObject()->IsActiveInTree(); }
    static std::string Toast() {
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
    // Gives null unless the card screen is showing at this moment, which lets a test assert both
    // that it opened and that it did not.
    static UIRecruitChouka* Visit() {
        auto* visit = dynamic_cast<UIRecruitChouka*>(UIManager::Instance().GetUIByName(UIRecruitChouka::Path));
        return visit && visit->IsShowing() ? visit : nullptr;
    }
    static bool BagOpen() {
        auto* bag = UIManager::Instance().GetUIByName(UIOpenBlessingBag::Path);
        return bag && bag->IsShowing();
    }
};

TEST_F(UIRecruitMainTest, PoolsAboveTheCommunityLevelAreLockedAndTheLastOpenOneIsHot) {
    UIRecruitMain* ui = Open();
    ASSERT_TRUE(ui);
    for (int i = 0; i < UIRecruitMain::SlotCount; ++i) {
        SCOPED_TRACE(i);
        const UIRecruitMain::Slot& s = ui->slots[i];
        EXPECT_EQ(s.locked, i > 2);
        EXPECT_EQ(On(s.recTrans_Lock.get()), i > 2);
        EXPECT_EQ(On(s.recTrans_Hot.get()), i == 2);
        EXPECT_EQ(s.text_UnlockDes->text(), "pool " + std::to_string(i + 1));
    }
    // Slot 4 requires level 2 * 4 = 8, and the screen passes that level for both placeholders,
    // hence "8 (8)".
    ui->slots[4].button->Press();
    EXPECT_EQ(Toast(), "needs level 8 (8)");
    EXPECT_FALSE(Visit()) << "a locked pool opens nothing";

    // At level 0 only the requirement of 0 is met, so the hot mark has to move from slot 2 back to
    // slot 0 on the next show.
    CommunityManager::Instance().LocalData()->CommunityLevel = 0;
    UIManager::Instance().Close(UIRecruitMain::Path);
    Play(0.5);
    ui = Open();
    EXPECT_TRUE(On(ui->slots[0].recTrans_Hot.get())) << "only the first pool is open";
    EXPECT_FALSE(On(ui->slots[2].recTrans_Hot.get()));
}

TEST_F(UIRecruitMainTest, TheBlessingBlockFollowsTheTutorialTheDrawsAndTheBagsLeft) {
    struct Case {
        bool guide;
        int pro, got;
        bool shown;
        const char* proText;
        const char* getText;
    };
    // Expected texts follow from 3 draws per bag and 3 bags: progress 2 with 2 bags taken gives 3
    // - 2 = 1 for each. The texts are written even when the block is hidden, and no case reaches 3
    // draws, so the bag must stay shut.
    for (const Case& c : {Case{false, 1, 0, false, "2 draws to go", "3 bags left"},
                          Case{true, 1, 0, true, "2 draws to go", "3 bags left"},
                          Case{true, 2, 2, true, "1 draws to go", "1 bags left"},
                          Case{true, 0, 3, false, "3 draws to go", "0 bags left"}}) {
        SCOPED_TRACE(c.proText);
        GuideManager::Instance().SwitchToCloudData();
        if (c.guide) GuideManager::Instance().SaveGuide(1524);
        Shop().BlessingBagPro = c.pro;
        Shop().BlessingBagGetCount = c.got;
        UIRecruitMain* ui = Open();
        EXPECT_EQ(On(ui->recTrans_Blessing.get()), c.shown);
        EXPECT_EQ(ui->text_BlessingPro->text(), c.proText);
        EXPECT_EQ(ui->text_BlessingGet->text(), c.getText);
        EXPECT_FALSE(BagOpen());
        UIManager::Instance().Close(UIRecruitMain::Path);
        Play(0.5);
    }
}

TEST_F(UIRecruitMainTest, TheBagOpensOnceTheDrawsReachItAndBagsAreLeft) {
    GuideManager::Instance().SaveGuide(1524);
    Shop().BlessingBagPro = 2;
    UIRecruitMain* ui = Open();
    EXPECT_FALSE(BagOpen());
    // Changing the counter alone does nothing; the broadcast makes the open screen recount, find 3
    // - 3 = 0 draws to go and open the bag.
    Shop().BlessingBagPro = 3;
    MsgManager::Instance().Broadcast(BattleMsg::UpdataShopBlesingBagPro);
    EXPECT_TRUE(BagOpen());
    EXPECT_FALSE(On(ui->recTrans_Blessing.get()));
}

TEST_F(UIRecruitMainTest, AnOpenPoolOpensItsCardScreenWithItsPosition) {
    UIRecruitMain* ui = Open();
    ui->slots[1].button->Press();
    ASSERT_TRUE(Visit());
    EXPECT_EQ(Visit()->position, 1);
}

}  // namespace
