// The power-up start offer over its sample template, opened by the level page's button.
#include "screens/battle/UIPowerUpAds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/SGameManager.h"
#include "battle/modes/main/MainGameMgr.h"
#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/offers/AdFreeManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MainLevelTest.h"
#include "platform/SdkStatisticManager.h"
#include "resources/SpawnManager.h"
#include "screens/battle/BattleScreenSlots.h"
#include "screens/battle/ElementLevelSelectItem.h"
#include "screens/battle/UILevelChild.h"
#include "ui/popups/DiamondShopStandIn.h"
#include "ui/cells/ElementVertocalItem.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/testing/ScreenTestBase.h"

namespace {

/// Stage 100002 of three current, 20 stamina, the offer at 100 diamonds.
class PowerUpAdsTest : public ScreenTestBase {
protected:
    // Order matters here: the managers are switched and the stage table is filled before the level
    // manager installs over them, and the screens are registered before a test shows one.
    void SetUp() override {
        ScreenTestBase::SetUp();
        CommonData::Instance = std::make_shared<CommonData>();
        CommonData::Instance->SkipAdsDiamondCost = 100;
        // The lambdas capture nothing, so they convert to plain function pointers and one loop can
        // run every switch.
        for (auto* m : std::initializer_list<void (*)()>{
                 [] { MainLevelManager::Instance().SwitchToCloudData(); },
                 [] { OpenFuncManager::Instance().SwitchToCloudData(); },
                 [] { FuncRecordManager::Instance().SwitchToCloudData(); },
                 [] { ItemManager::Instance().SwitchToCloudData(); },
                 [] { AdFreeManager::Instance().SwitchToCloudData(); }})
            m();
        SetLanguages("");
        MainLevelTest::SetStages({{{"ID", "100001"}, {"Chapter", "1"}, {"Cost", "5"}},
                               {{"ID", "100002"}, {"Chapter", "1"}, {"Cost", "5"}},
                               {{"ID", "100003"}, {"Chapter", "1"}, {"Cost", "5"}}});
        SpawnManager& pools = SpawnManager::Instance();
        pools.Install();
        pools.CreatePool(ElementLevelSelectItem::AssetsName, "UI", 0);
        pools.CreatePool(ElementVertocalItem::AssetsName, "UI", 0);
        BattleScreenSlots::Regist();
        InstallScreens();
        DiamondShopStandIn::Install();
        MainLevelManager& levels = MainLevelManager::Instance();
        // The manager is taken down, given stage 100002 and installed again, so its install runs
        // with that stage already in the local data.
        levels.Uninstall();
        levels.LocalData()->currentStage = 100002;
        levels.Install();
        Items().SetItem(ItemManager::PHYSICAL, 20);
        AdFreeManager::Instance().LocalData()->leftNorAdTimes = 5;
        // Keeps the payload of DelItem events and drops every other event, so an empty list means
        // no diamonds were reported as spent.
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string& value, const std::string&) {
            if (key == "DelItem") dots.push_back(value);
        });
    }
    void TearDown() override {
        // Undoes the install made in SetUp, before the base fixture is torn down.
        MainLevelManager::Instance().Uninstall();
        ScreenTestBase::TearDown();
    }
    static ItemLocalData& Items() { return ItemManager::Instance().Item(); }
    // A screen that was never loaded and one that is loaded but hidden both count as not showing.
    static bool Showing(const char* path) {
        const auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }
    /// The offer as the level page's power-up button opens it.
    static UIPowerUpAds* Open() {
        // Goes through the page's own click handler, so the route to the offer is tested too. A
        // page or offer that does not appear gives null, which the caller's ASSERT catches.
        auto* page = dynamic_cast<UILevelChild*>(UIManager::Instance().Show(UILevelChild::Path));
        if (!page) return nullptr;
        page->OnClickPowerUp();
        return dynamic_cast<UIPowerUpAds*>(UIManager::Instance().GetUIByName(UIPowerUpAds::Path));
    }
    // Level data in the game manager stands for a started battle; both tests check that it is
    // absent before they pay.
    static bool Started() { return SGameManager::Instance().battleLevelData != nullptr; }

    std::vector<std::string> dots;
};

// Runs both advert results on one offer, the failure first, since success closes it.
TEST_F(PowerUpAdsTest, AFailedAdvertLeavesTheOfferOpenAndASuccessStartsThePoweredUpStage) {
    UIPowerUpAds* offer = Open();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(Showing(UIPowerUpAds::Path));
    EXPECT_EQ(offer->exCom_DiamondBtn->text_Num->text(), "100");
    EXPECT_EQ(offer->exCom_VideoBtn01->placement, AD_Placement::VideoPowerUp);

    // Calls the stored callback directly, so no advert has to play. With false, OnLookEnd returns
    // at its first line and neither the screens nor the buff flag change.
    offer->exCom_VideoBtn01->_callBack(false, {});
    EXPECT_TRUE(Showing(UIPowerUpAds::Path));
    EXPECT_FALSE(Started());
    EXPECT_FALSE(MainGameMgr::Instance().IsAddComBuff);

    // A stage other than the current one is chosen on purpose: the check for 100002 below passes
    // only if OnLookEnd overwrites it.
    MainLevelManager::Instance().choosedLevelID = 100001;
    offer->exCom_VideoBtn01->_callBack(true, {});
    EXPECT_FALSE(Showing(UIPowerUpAds::Path));
    EXPECT_EQ(MainLevelManager::Instance().choosedLevelID, 100002);
    EXPECT_TRUE(MainGameMgr::Instance().IsAddComBuff);
    ASSERT_TRUE(Started());
    EXPECT_EQ(SGameManager::Instance().battleLevelData->levelId, 100002);
    EXPECT_EQ(SGameManager::Instance().CurBattleType, BattleTP::MainBattle);
    EXPECT_EQ(Items().Item(ItemManager::PHYSICAL), 20) << "no stamina is taken here";
    EXPECT_TRUE(dots.empty()) << "an advert spends no diamonds";
}

// Clicks the same button twice, first with too few diamonds and then with enough, without opening
// the offer again in between.
TEST_F(PowerUpAdsTest, DiamondsPayForTheStartAndTooFewOpenTheShopInstead) {
    UIPowerUpAds* offer = Open();
    ASSERT_NE(offer, nullptr);
    // 60 is below the price of 100, so the click opens the shop, takes nothing and reports
    // nothing.
    Items().SetItem(ItemIds::Diamond, 60);
    offer->exCom_DiamondBtn->OnBtnClicked();
    EXPECT_TRUE(Showing(ExComDiamondBtn::BuyDiamondPath));
    EXPECT_TRUE(Showing(UIPowerUpAds::Path));
    EXPECT_FALSE(Started());
    EXPECT_FALSE(MainGameMgr::Instance().IsAddComBuff);
    EXPECT_EQ(ItemManager::Instance().Diamonds(), 60);
    EXPECT_TRUE(dots.empty());

    // 150 covers the price and leaves 150 - 100 = 50. The shop from the first click has not been
    // closed, so the check on it below shows that CloseAll reaches pop-ups OnLookEnd does not
    // close by name.
    Items().SetItem(ItemIds::Diamond, 150);
    offer->exCom_DiamondBtn->OnBtnClicked();
    EXPECT_EQ(ItemManager::Instance().Diamonds(), 50);
    ASSERT_TRUE(Started());
    EXPECT_EQ(SGameManager::Instance().battleLevelData->levelId, 100002);
    EXPECT_TRUE(MainGameMgr::Instance().IsAddComBuff);
    EXPECT_FALSE(Showing(UIPowerUpAds::Path));
    EXPECT_FALSE(Showing(ExComDiamondBtn::BuyDiamondPath)) << "every pop-up is closed for the battle";
    ASSERT_EQ(dots.size(), 1u);
    // The three arguments of Dot in their order: the diamond item's id 101, the price of 100 and
    // the name of this offer.
    EXPECT_EQ(dots[0], R"({"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"PowerUpAds"})");
}

}  // namespace
