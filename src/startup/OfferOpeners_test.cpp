// The offer pop-ups as the screens of other groups open them.
#include <gtest/gtest.h>

#include "config/DropItemConfig.h"
#include "config/StageMoppingupDropGroupConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MainLevelTest.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/ElementLevelSelectItem.h"
#include "screens/battle/UILevelChild.h"
#include "screens/battle/UIMoppingUpResult.h"
#include "screens/menu/ExComPackButtons.h"
#include "screens/offers/GrowPackTestBase.h"
#include "screens/offers/UIBuyPhy.h"
#include "screens/offers/UIChapterGrowPack.h"
#include "screens/offers/OffersScreenSlots.h"
#include "screens/offers/UIMonthlyCardPopup.h"
#include "ui/testing/CardTestBase.h"
#include "ui/cells/ElementVertocalItem.h"

namespace {

// Sets up a small stage table, the drop tables and the battle and offer screens, so that a test
// can open a battle screen and follow its button to the offer behind it.
class CardPopupOpenersTest : public CardTestBase {
protected:
    void SetUp() override {
        CardTestBase::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{&MainLevelManager::Instance(), &FuncRecordManager::Instance()})
            m->SwitchToCloudData();
        // Two stages in chapter 1 and one in chapter 2. 100004 carries a sweep reward, and 100005
        // is the one with a cost, 5, which the stamina test relies on.
        MainLevelTest::SetStages({{{"ID", "100004"}, {"Chapter", "1"}, {"SweepsReward", "2005|2"}}, {{"ID", "100005"}, {"Chapter", "1"}, {"Cost", "5"}},
                               {{"ID", "100101"}, {"Chapter", "2"}}});
        StageMoppingupDropGroupConfig::SetString(
            "ID,DropGroups,DropGroupsNumber,DropWeight,DropWeightP,DropWeightADD,DropWeightSubtr,DropWeightMin,"
            "DropWeightBack,UnlockLevel,UnlockCommunity\n"
            "int,int list,int list,int list,int list,int list,int list,int list,int list,int,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j\n"
            "1,2003,1,100,10,1,5,0,100,100001,0\n");
        // The three lines are column names, types and a filler row, with no data row after them,
        // so this table holds no drop items. The sweep table above has the same three lines and
        // then one row.
        DropItemConfig::SetString(
            "ID,Name,Desc,Icon,Content1,Content2,Weight,RondomNum,Type,LevelUp1,LevelUp2,Filter,OpenFuncID\n"
            "int,int,int,string,int list,int list,int list,int,int,int list,int list,int list,int\n"
            "ID,a,b,c,d,e,f,g,h,i,j,k,l\n");
        MainLevelManager& levels = MainLevelManager::Instance();
        // The current stage is changed between Uninstall and Install, so Install runs with 100005
        // already in the local data.
        levels.Uninstall();
        levels.LocalData()->currentStage = 100005;
        levels.Install();
        SpawnManager::Instance().CreatePool(ElementVertocalItem::AssetsName, "UI", 0);
        SpawnManager::Instance().CreatePool(ElementLevelSelectItem::AssetsName, "UI", 0);
        // Show finds a screen by its registered path, so both groups are registered before a test
        // opens one: the battle screens that hold the buttons and the offer screens these lead to.
        BattleScreenSlots::Regist();
        OffersScreenSlots::Regist();
        InstallAwardScreens();
        Start();
        ItemManager::Instance().Item().SetItem(ItemManager::SWEEPS, 3);
    }
    void TearDown() override {
        MainLevelManager::Instance().Uninstall();
        CardTestBase::TearDown();
    }
};

TEST_F(CardPopupOpenersTest, TheSweepResultsUpsellOpensTheSupremeAndLifetimeCards) {
    auto* result = dynamic_cast<UIMoppingUpResult*>(
        UIManager::Instance().Show(UIMoppingUpResult::Path, {false, SweepsPayTP::Ticket}));
    // The cast gives null when the screen did not open or is of another class, so this stops the
    // test before the pointers are used.
    ASSERT_TRUE(result && result->exCom_MonthlyCardUp);
    ASSERT_TRUE(Active(result->exCom_MonthlyCardUp->recTrans.get()));
    ASSERT_TRUE(result->exCom_MonthlyCardUp->button_self->Press());
    auto* popup = Showing<UIMonthlyCardPopup>(UIMonthlyCardPopup::Path);
    ASSERT_TRUE(popup);
    // The pop-up lists three card ids. The two checks below want its first two card panels active,
    // and the advert card's panel must stay hidden.
    EXPECT_EQ(popup->cardIds, (std::vector<int>{80, 90, 100}));
    EXPECT_TRUE(Active(popup->exCom_MonthlyCardPops[0]->recTrans.get()));
    EXPECT_TRUE(Active(popup->exCom_MonthlyCardPops[1]->recTrans.get()));
    EXPECT_FALSE(Active(popup->exCom_ADCard->recTrans.get()));
    EXPECT_FALSE(Logged("Canvas_MonthlyCardPopup")) << "registered, not logged as missing";
}

TEST_F(CardPopupOpenersTest, StartingAStageWithoutStaminaOffersStamina) {
    // The current stage 100005 costs 5, so with 0 stamina the start cannot be paid and the page
    // has to offer stamina instead.
    ItemManager::Instance().Item().SetItem(ItemManager::PHYSICAL, 0);
    auto* page = dynamic_cast<UILevelChild*>(UIManager::Instance().Show(UILevelChild::Path));
    ASSERT_TRUE(page);
    page->OnClickStartButton();
    auto* stamina = Showing<UIBuyPhy>(UIBuyPhy::Path);
    ASSERT_TRUE(stamina);
    // The offer opens with its count at the configured maximum.
    EXPECT_EQ(stamina->Count(), CommonData::Current().VideoBuyPhyMax);
}

// Adds nothing to its base; it gives these tests a suite name of their own.
class PackOpenersTest : public GrowPackTestBase {};

TEST_F(PackOpenersTest, TheChapterPackButtonOpensItsPacksFlyingBackToTheButton) {
    Start({5});
    auto button = ExComButton_ChapterPack::CreateInstance();
    ASSERT_TRUE(button && button->button_self);
    button->SetExCom();
    ASSERT_TRUE(button->button_self->Press());
    auto* ui = Showing<UIChapterGrowPack>(UIChapterGrowPack::Path);
    ASSERT_TRUE(ui);
    // Compares pointers, so the pop-up must hold this very button's transform as its entry icon,
    // not one that merely looks like it.
    EXPECT_EQ(ui->entryIcon.get(), button->recTrans.get());
    EXPECT_EQ(ui->activeList.size(), 1u);
}

}  // namespace
