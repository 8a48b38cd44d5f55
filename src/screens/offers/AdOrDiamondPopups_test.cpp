/*
 * Runs the pop-ups that sell for adverts, diamonds or money through their purchases and checks
 * stock, remaining uses, buttons and statistics. The tests build on three fixtures, each adding to
 * the one before: plain daily counters, then the resource rows with their cool-down, then the
 * timed offers. Tests on the first fixture call Install themselves once their tables are ready,
 * while the other two get it from SetUp. A purchase is made by pressing the armed button, and
 * where a reward pop-up follows, it is closed before the stock is counted. Time moves in two ways:
 * Play runs frames, and SetDateTimeStart moves the clock.
 */
#include <gtest/gtest.h>

#include "config/CommonBuffConfig.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/offers/AdFreeManager.h"
#include "platform/SdkADManager.h"
#include "screens/offers/AdOrDiamondPopupsTest.h"
#include "config/VideoResourcesConfig.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MainLevelTest.h"
#include "data/shop/ShopDataManager.h"
#include "data/account/OpenFuncManager.h"
#include "screens/offers/UIAdsCharacter.h"
#include "screens/offers/UIAdsWood.h"
#include "screens/offers/UIBuyAds.h"
#include "screens/offers/UIBuyPhy.h"
#include "ui/cells/ElementSellGoodsItem.h"
#include "ui/listview/RondixTemplateSource.h"
#include "resources/SpawnManager.h"
#include "screens/offers/UIBuyPopup.h"
#include "screens/offers/UINoAD.h"
#include "framework/BattleMsg.h"
#include "ui/popups/UIHud.h"

namespace {

TEST_F(AdOrDiamondPopupsTest, StaminaSellsThriceADayClosingAfterEachPurchase) {
    Install();
    // The stock is compared by difference, so the amount the player starts with does not matter.
    const std::int64_t stamina = Count(102);
    auto* hud = Show<UIHud>(UIHud::Path);
    ASSERT_TRUE(hud);
    // This message puts item 102 on the top bar; without it there would be no stamina slot to
    // press.
    MsgArgs bar(MsgArgs::Array{4, true, 102});
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &bar);
    ASSERT_TRUE(hud->itemButtonDic[102]->Press());  // the top bar's stamina slot
    for (int bought = 0; bought < 3; ++bought) {
        SCOPED_TRACE(bought);
        UIBuyPhy* ui = Showing<UIBuyPhy>(UIBuyPhy::Path);
        ASSERT_TRUE(ui);
        // The count reads 3, 2 and 1 before the three purchases.
        EXPECT_EQ(ui->text_Count->text(), std::to_string(3 - bought));
        EXPECT_EQ(ui->text_Num->text(), "30");
        ASSERT_TRUE(ui->exCom_VideoBtn01->button_self->Press());
        Play(0.3);
        EXPECT_FALSE(Showing<UIBuyPhy>(UIBuyPhy::Path));
        // Each purchase closes the pop-up, so it is opened again for the next round. After the
        // third round this leaves the sold-out pop-up that is checked below.
        Open<UIBuyPhy>();
    }
    // Three purchases of 30.
    EXPECT_EQ(Count(102) - stamina, 90);
    UIBuyPhy* ui = Showing<UIBuyPhy>(UIBuyPhy::Path);
    EXPECT_EQ(ui->text_Count->text(), "0");
    EXPECT_FALSE(Enabled(*ui));
    EXPECT_EQ(Events("LookVideoBuyPhy").size(), 3u);
    Close(UIBuyPhy::Path);

    // One minute into the next day, which brings the three uses back at the next show.
    TimeTools::SetDateTimeStart(Day0 + 86400 + 60);
    ui = Open<UIBuyPhy>();
    EXPECT_EQ(ui->text_Count->text(), "3") << "the first show of a new day";
    EXPECT_TRUE(Enabled(*ui));
}

TEST_F(AdOrDiamondPopupsTest, SweepsStayOpenAndANewDayWhileOpenSellsAgain) {
    Install();
    UIBuySweeps* ui = Open<UIBuySweeps>();
    ASSERT_TRUE(ui);
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 250);
    // One advert and one payment use up both sales of the day: 5 tickets each make 10, and the
    // payment takes 100 of the 250 diamonds.
    ui->exCom_VideoBtn01->button_self->Press();
    ui->exCom_DiamondBtn->OnBtnClicked();
    EXPECT_TRUE(Showing<UIBuySweeps>(UIBuySweeps::Path));
    EXPECT_EQ(Count(105), 10);
    EXPECT_EQ(Count(101), 150);
    EXPECT_EQ(ui->text_Count->text(), "0");
    EXPECT_FALSE(Enabled(*ui));
    const std::vector<std::string> claims = Events("LookVideoBuySweeps");
    ASSERT_EQ(claims.size(), 2u);
    // The argument is the claim way that Arm passes on: 2 for the advert first, then 3 for the
    // diamonds.
    EXPECT_NE(claims[0].find(R"("velmora_arg0":2)"), std::string::npos) << claims[0];
    EXPECT_NE(claims[1].find(R"("velmora_arg0":3)"), std::string::npos) << claims[1];
    const std::vector<std::string> spent = Events("DelItem");
    ASSERT_FALSE(spent.empty());
    // Item 101 is the diamonds and 100 the price; the last argument names the event the diamonds
    // were spent on.
    EXPECT_EQ(spent.back(), R"({"velmora_arg0":101,"velmora_arg1":100,"velmora_arg2":"LookVideoBuySweeps"})");

    // The event is raised directly and the pop-up is not shown again, so the new count can only
    // come from its listening while open.
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_EQ(ui->text_Count->text(), "2");
    EXPECT_TRUE(Enabled(*ui)) << "the new day's count sells again";
}

TEST_F(AdOrDiamondPopupsTest, ARefusedPaymentChangesNothing) {
    Install();
    UIBuySweeps* ui = Open<UIBuySweeps>();
    ui->exCom_DiamondBtn->OnBtnClicked();  // no diamonds
    // The payment callback returns before Claim, so tickets, uses and statistics all stay
    // untouched.
    EXPECT_EQ(Count(105), 0);
    EXPECT_EQ(ui->text_Count->text(), "2");
    EXPECT_TRUE(Events("LookVideoBuySweeps").empty());
}

TEST_F(AdOrDiamondPopupsTest, TheAdFreeOfferWaitsForItsPriceAndAddsItsBuffWhenBought) {
    IapConfig::SetString(IapConfigTable("1003,card.adfree,,ios.card.adfree,4,1,0,,,,x,1,9.99,0,0\n"));
    CommonBuffConfig::SetString("ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
                                "int,string,int,long,long,float,float,int,int\na,b,c,d,e,f,g,h,i\n"
                                "113,Buff/ComBuff107,7,-1,-1,1,0,0,700707\n");
    CommonBuffConfig::SetValue();
    // The tables have to be in place before this call. The products stay unanswered until
    // AnswerProducts, which lets the test see the offer while its price is still missing.
    Install(false);
    UINoAD* ui = Open<UINoAD>();
    ASSERT_TRUE(ui);
    EXPECT_FALSE(Active(ui->buy.button.get()));
    EXPECT_EQ(ui->text_NotReady->text(), "加载中");
    store.AnswerProducts();
    ASSERT_TRUE(Active(ui->buy.button.get()));
    EXPECT_EQ(ui->buy.text_Price->text(), "$card.adfree");

    ui->OnClickBuy();
    AnswerPayment(false, "cancelled");
    // The offer stays open after a failed payment, so the same button can be tried again right
    // away.
    EXPECT_TRUE(Showing<UINoAD>(UINoAD::Path)) << "a failure of nothing in particular";
    ui->OnClickBuy();
    AnswerPayment(true, "card.adfree");
    EXPECT_TRUE(BuffManager::Instance().HasComBuff(UINoAD::AdFreeBuff));
    // The privilege is asked for at the advert manager as well, since a buff that is merely stored
    // would not prove that adverts are skipped.
    EXPECT_TRUE(AdFreeManager::Instance().HasFreeAdPrivilegeComBuff());
    Play(0.3);
    EXPECT_FALSE(Showing<UINoAD>(UINoAD::Path));
}

// Rows 1000 coins, 1010 diamonds, 1030 bricks: three uses a day, ten minutes apart. The
// last cleared stage makes up 1500 coins, 20 diamonds and 30000 bricks.
class UIBuyPopupTest : public AdOrDiamondPopupsTest {
protected:
    void SetUp() override {
        AdOrDiamondPopupsTest::SetUp();
        VideoResourcesConfig::SetString("ID,ItemID,LookMax,DownTime\nint,int,int,int\na,b,c,d\n"
                                        "1000,100,3,600\n1010,101,3,600\n1030,103,3,600\n1040,100,3,600\n");
        VideoResourcesConfig::SetValue();
        // The amounts stand on stage 100001 only. Since the current stage is set to 100002 below,
        // 100001 is the last one cleared and the one the pop-up reads.
        MainLevelTest::SetStages({{{"ID", "100001"}, {"Chapter", "1"}, {"ItemMakeUp100", "1500"}, {"ItemMakeUp101", "20"},
                                {"ItemMakeUp103", "30000"}},
                               {{"ID", "100002"}, {"Chapter", "1"}}});
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{&MainLevelManager::Instance(), &ShopDataManager::Instance()})
            m->SwitchToCloudData();
        MainLevelManager::Instance().LocalData()->currentStage = 100002;
        ItemConfig::SetString("ID,Name,Desc,Icon,Type,Color,Arg1,OpenFuncID,Color1\n"
                              "int,int,int,string,int,int,int,int,int\nID,a,b,c,d,e,f,g,h\n"
                              "100,1,1,coin,0,1,0,0,1\n101,1,1,gem,0,1,0,0,1\n103,1,1,brick,0,1,0,0,1\n106,1,1,wood,0,1,0,0,1\n"
                              "2003,1,1,f3,1,1,1003,0,1\n");
        ItemConfig::SetValue();
        // Row 1040 gets its uses too, so its refusal cannot come from an empty count.
        for (int row : {1000, 1010, 1030, 1040}) ShopDataManager::Instance().Data().VideoBuyResouce[row] = 3;
        Install();
    }
    UIBuyPopup* Open(int row) {
        // The callback adds one entry per reported outcome: true for a purchase, false when the
        // pop-up is left or refused.
        return Show<UIBuyPopup>(UIBuyPopup::Path, {row, std::function<void(bool)>([this](bool ok) { results.push_back(ok); })});
    }
    std::vector<bool> results;
};

TEST_F(UIBuyPopupTest, EachRowSellsItsStagesAmountAndBricksSellForDiamondsOnly) {
    const struct {
        int row;
        std::optional<AD_Placement> placement;
        const char* amount;
        bool advert;
    } cases[] = {{1000, AD_Placement::VideoBuyResouce1000, "+1.5K", true},
                 {1010, AD_Placement::VideoBuyResouce1010, "+20", true},
                 {1030, AD_Placement::VideoBuyResouce1030, "+30K", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(UIBuyPopup::PlacementOf(c.row), c.placement);
        UIBuyPopup* ui = Open(c.row);
        ASSERT_TRUE(ui);
        EXPECT_EQ(ui->text_Num->text(), c.amount);
        EXPECT_EQ(ui->text_Count->text(), "3");
        EXPECT_EQ(Active(ui->exCom_VideoBtn01->recTrans.get()), c.advert);
        ui->OnClickReturn();
        Play(0.3);
    }
    // Each return without a purchase reports false exactly once.
    EXPECT_EQ(results, (std::vector<bool>{false, false, false}));
    // A row without a placement gives an empty optional, not some default placement.
    EXPECT_FALSE(UIBuyPopup::PlacementOf(1040));
}

TEST_F(UIBuyPopupTest, BeforeAnyStageIsClearedItOffersNothing) {
    // With the first stage still current there is no cleared stage to take an amount from, so the
    // pop-up opens with zero.
    MainLevelManager::Instance().LocalData()->currentStage = 100001;
    UIBuyPopup* ui = Open(1000);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->text_Num->text(), "+0");
}

TEST_F(UIBuyPopupTest, AClaimPaysTakesAUseAndStartsTheCoolDown) {
    UIBuyPopup* ui = Open(1000);
    ASSERT_TRUE(ui->exCom_VideoBtn01->button_self->Press());
    // The caller hears of the success before the reward pop-up is closed.
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_TRUE(CloseRewardPopup());
    EXPECT_EQ(Count(100), 1500);
    EXPECT_EQ(ShopDataManager::Instance().GetVideoBuyResouceNum(1000), 2);
    const std::vector<std::string> claims = Events("LookVideoInsufficientResources");
    ASSERT_EQ(claims.size(), 1u);
    // The event carries the row and the claim way, here 2 for the advert.
    EXPECT_EQ(claims[0], R"({"velmora_arg0":1000,"velmora_arg1":2})");
    Play(0.3);

    ui = Open(1000);
    EXPECT_TRUE(Active(ui->text_Time.get()));
    EXPECT_FALSE(ui->exCom_DiamondBtn->button_self->interactable()) << "cooling down";
    // The cool-down lasts 600 seconds, so moving the clock by 598 leaves 2.
    TimeTools::SetDateTimeStart(TimeTools::GetTimeStamp() + 598);
    // Showing again makes the open pop-up work out its remaining time from the moved clock.
    ui->OnShow({1000});
    ASSERT_EQ(ui->remaining, 2);
    // Slightly more than the two seconds left, so the countdown reaches its end and the buttons
    // come back by themselves.
    Play(2.1);
    EXPECT_FALSE(Active(ui->text_Time.get()));
    EXPECT_TRUE(ui->exCom_DiamondBtn->button_self->interactable());
}

TEST_F(UIBuyPopupTest, ARowWithoutAnAdvertOfferIsRefusedAndLogged) {
    // The row is turned down during the show itself: it is logged, the caller is told false, and
    // the pop-up closes without a tap.
    Open(1040);
    EXPECT_TRUE(Logged("resource row 1040 has no advert offer"));
    EXPECT_EQ(results, std::vector<bool>{false});
    Play(0.3);
    EXPECT_FALSE(Showing<UIBuyPopup>(UIBuyPopup::Path));
}

// The wood offer pays 800 wood and the goods offer 50 diamonds and 200 coins, each
// offer running for another minute.
class TimedOffersTest : public UIBuyPopupTest {
protected:
    void SetUp() override {
        UIBuyPopupTest::SetUp();
        SetLanguages("206,秒,,,,,\n500380,加载中,,,,,\n");
        // Replaces the stages of the base fixture; the cleared stage now carries the wood amount
        // in place of the make-up amounts.
        MainLevelTest::SetStages({{{"ID", "100001"}, {"Chapter", "1"}, {"Buy106", "800"}}, {{"ID", "100002"}, {"Chapter", "1"}}});
        MainLevelLocalData& data = *MainLevelManager::Instance().LocalData();
        data.SellWoodsEndTime = data.SellGoodsEndTime = TimeTools::GetTimeStamp() + 60;
        data.SellGoodsDic = {{101, 50}, {100, 200}};
        SpawnManager::Instance().CreatePool(ElementSellGoodsItem::AssetsName, "UI", 0);
        // The first-purchase counter starts at zero, so the next wood purchase counts as the
        // first.
        FuncRecordManager::Instance().SetFuncNum(UIAdsWood::FirstBuyFunc, 0);
        SdkStatisticManager::Instance().DOTEventHandler.Add([this](const std::string& key, const std::string&, const std::string& tag) {
            // Only events with the attribution tag are kept; ordinary statistics would otherwise
            // mix into the list.
            if (tag == "adjust") attributions.push_back(key);
        });
    }
    std::vector<std::string> attributions;
};

TEST_F(TimedOffersTest, AnOfferOpenedAfterItsEndShowsZeroInRedWithNothingToBuy) {
    // Five seconds past the end must read as zero, not as a negative time.
    MainLevelManager::Instance().LocalData()->SellWoodsEndTime = TimeTools::GetTimeStamp() - 5;
    UIAdsWood* ui = Show<UIAdsWood>(UIAdsWood::Path);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->text_Time->text(), Formula::StrRed("0秒", true));
    EXPECT_FALSE(ui->exCom_DiamondBtn->button_self->interactable());
    // Longer than one tick, so a countdown started by mistake would have had time to change the
    // text.
    Play(1.1);
    EXPECT_EQ(ui->text_Time->text(), Formula::StrRed("0秒", true)) << "no countdown runs";
}

TEST_F(TimedOffersTest, TheFirstWoodPurchaseIsAttributedOnce) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A purchase sets the end time to 0, so the offer has to be started again for the second
        // round.
        MainLevelManager::Instance().LocalData()->SellWoodsEndTime = TimeTools::GetTimeStamp() + 60;
        UIAdsWood* ui = Show<UIAdsWood>(UIAdsWood::Path);
        EXPECT_EQ(ui->text_Num->text(), "+800");
        EXPECT_EQ(ui->text_Time->text(), "60秒");
        ASSERT_TRUE(ui->exCom_VideoBtn01->button_self->Press());
        EXPECT_TRUE(CloseRewardPopup());
        Play(0.3);
        EXPECT_FALSE(Showing<UIAdsWood>(UIAdsWood::Path));
        EXPECT_EQ(MainLevelManager::Instance().LocalData()->SellWoodsEndTime, 0) << "a purchase ends the offer";
    }
    // Both rounds pay their 800, but only the first is attributed, and the counter stays at 1
    // after the second.
    EXPECT_EQ(Count(106), 1600);
    EXPECT_EQ(attributions, std::vector<std::string>{UIAdsWood::WoodsToken});
    EXPECT_EQ(FuncRecordManager::Instance().GetFuncNum(UIAdsWood::FirstBuyFunc), 1);
}

TEST_F(TimedOffersTest, TheGoodsOfferEndsOnReturnAndSellsForDiamondsOnlyWithoutAdverts) {
    UIBuyAds* ui = Show<UIBuyAds>(UIBuyAds::Path);
    ASSERT_TRUE(ui);
    EXPECT_EQ(ui->loop_Goods->totalCount, 2);
    auto* first = dynamic_cast<ElementSellGoodsItem*>(RondixTemplateSource::GetBindElementScript(ui->loop_Goods.get(), 0));
    ASSERT_TRUE(first);
    // Cell 0 holds item 100 although SetUp writes item 101 first.
    EXPECT_EQ(first->text_Num->text(), "+200") << "in the offer's order";
    EXPECT_FALSE(Active(ui->exCom_DiamondBtn->recTrans.get())) << "adverts are left";
    ui->OnClickReturn();
    Play(0.3);
    // Returning counts as declining: the offer is over at once, even though its minute has not run
    // out.
    EXPECT_EQ(MainLevelManager::Instance().LocalData()->SellGoodsEndTime, 0);
    EXPECT_EQ(Count(101), 0) << "declined: nothing paid";

    // The return above ended the offer, so it gets a new minute. With no adverts left, the diamond
    // button is shown this time.
    MainLevelManager::Instance().LocalData()->SellGoodsEndTime = TimeTools::GetTimeStamp() + 60;
    AdFreeManager::Instance().LocalData()->leftNorAdTimes = 0;
    ItemManager::Instance().Item().SetItem(ItemManager::DIAMONDS, 100);
    ui = Show<UIBuyAds>(UIBuyAds::Path);
    ASSERT_TRUE(Active(ui->exCom_DiamondBtn->recTrans.get()));
    ui->exCom_DiamondBtn->OnBtnClicked();
    EXPECT_TRUE(CloseRewardPopup());
    // The 100 diamonds held just cover the price, so these 50 are the ones the offer itself pays.
    EXPECT_EQ(Count(101), 50);
    EXPECT_EQ(Count(100), 200);
    EXPECT_EQ(Events("LookVideoSellGoods").size(), 1u);
}

TEST_F(TimedOffersTest, TheFragmentOfferNamesTheStageThatOpensItsRole) {
    SetLanguages("803,通关{0}后开启,,,,,\n");
    const struct {
        int unlockValue;
        const char* line;
    } cases[] = {{100305, "通关4-5后开启"}, {100101, "通关2-1后开启"}, {100010, "通关1-10后开启"}};
    // The last two digits are the stage, and the hundreds plus one the chapter: 100305 gives 305,
    // so chapter 3 + 1 = 4 and stage 5. 100010 has no hundreds and gives 1-10.
    for (const auto& c : cases) EXPECT_EQ(UIAdsCharacter::LockedLine(c.unlockValue), c.line) << c.unlockValue;
}

TEST_F(TimedOffersTest, TheFragmentPurchaseThatCompletesARoleUnlocksIt) {
    SetLanguages("801,再购买{0}次,,,,,\n206,秒,,,,,\n");
    // Role 1003 sells after three purchases; its fragments are 2003, thirty of them unlock it.
    OpenFuncManager::Instance().UnlockFuncID(101);
    MainLevelLocalData& data = *MainLevelManager::Instance().LocalData();
    data.SellFragEndTime = TimeTools::GetTimeStamp() + 60;
    data.SellPlayerID = 1003;
    // Two of the three purchases are already made, so the pop-up asks for one more and the press
    // below completes the role.
    data.SellFragSumCount = 2;
    data.SellFragNorItemID = 2003;
    data.SellFragNorItemNum = 5;
    UIAdsCharacter* ui = Show<UIAdsCharacter>(UIAdsCharacter::Path);
    ASSERT_TRUE(ui);
    EXPECT_TRUE(Active(ui->recTrans_Role.get()));
    EXPECT_EQ(ui->text_Progress->text(), "再购买1次");
    ASSERT_TRUE(ui->exCom_VideoBtn01->button_self->Press());
    EXPECT_TRUE(CloseRewardPopup());
    EXPECT_TRUE(CharacterManager::Instance().IsUnlockRole(1003));
    // What is left equals the five set in SellFragNorItemNum.
    EXPECT_EQ(Count(2003), 5) << "the unlock took its thirty fragments";
    EXPECT_TRUE(Logged("Canvas_RoleLevelUnlock"));
    EXPECT_EQ(data.SellFragEndTime, 0) << "the offer ends";
    const std::vector<std::string> claims = Events("LookVideoSellFrag");
    ASSERT_EQ(claims.size(), 1u);
    // The arguments are the role, the purchase count after this one (2 + 1 = 3) and the claim way
    // of the advert.
    EXPECT_EQ(claims[0], R"({"velmora_arg0":1003,"velmora_arg1":3,"velmora_arg2":2})");
}

}  // namespace
