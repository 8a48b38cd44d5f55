/*
 * Sets up tests of the monthly cards: SetUp writes the product, card and buff tables, which refer
 * to each other by id, and fixes the clock. Start is left to the test, so between the two it can
 * still move the time with At, add a Discount or change a table. Pay then drives a purchase
 * through the fake store's answers. The managers are singletons shared between tests, so TearDown
 * uninstalls the cards and lifts the clock offset before the parent cleans up.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "config/CommonBuffConfig.h"
#include "config/MonthlyCardConfig.h"
#include "data/account/AccountManager.h"
#include "data/account/BuffManager.h"
#include "data/DataManager.h"
#include "data/account/OpenFuncManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/activities/ZarnetIapDiscountActivity.h"
#include "data/offers/AdFreeManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "engine/platform/SystemClock.h"
#include "platform/ZarnetConfig.h"
#include "resources/SpawnManager.h"
#include "ui/cells/ElementMonthlyAward.h"
#include "ui/cells/ElementMonthlyCardComBuff.h"
#include "ui/testing/PaidScreenTestBase.h"

/// The cards over the fake store, an hour into a UTC day. Cards: 13 monthly (30 days, 10
/// diamonds a day, product 1004 with 300), 80 supreme (30 days, 20 a day, product 1005
/// with 680, sold at 1007 while a discount runs), 90 and 100 lifetime (for ever, 15 a
/// day, 1006 with 1280), 10 ad-free (1003, no daily award). Buff 114 adds half the
/// daily diamonds (type 14), 107 is the ad-free privilege.
class CardTestBase : public PaidScreenTestBase {
protected:
    // Midnight UTC, as 19676 * 86400 = 1'700'006'400; adding multiples of Day therefore lands on
    // the start of a later day.
    static constexpr std::int64_t Day0 = 1'700'006'400;
    static constexpr std::int64_t Day = 86400;

    void SetUp() override {
        PaidScreenTestBase::SetUp();
        // With a zero offset local days begin with UTC days, whatever the zone of the machine
        // running the test.
        engine::SystemClock::SetLocalOffset(0);
        // Must follow the parent's SetUp, which sets 1'700'000'000. The clock now reads
        // 1'700'010'000, leaving 23 hours until the day changes.
        At(Day0 + 3600);
        // Only the CN column is filled; the five others stay empty.
        SetLanguages("500380,加载中,,,,,\n500448,剩余{0}天,,,,,\n500452,{0}倍,,,,,\n640402,至尊月卡,,,,,\n"
                     "700714,月卡钻石+{0}%,,,,,\n700707,免广告,,,,,\n");
        // Replaces the parent's products, so 1003 is the ad-free card here and no longer a coin
        // pack. The fifth column has to agree with IapType in the card table: 1005 and its
        // discounted twin 1007 both carry 11, as card 80 does.
        IapConfig::SetString(IapConfigTable("1003,card.adfree,,ios.card.adfree,4,1,0,,,,x,1,9.99,0,0\n"
                                            "1004,card.month,,ios.card.month,5,-1,0,101|300,,,x,1,4.99,0,0\n"
                                            "1005,card.supreme,,ios.card.supreme,11,-1,0,101|680,,,x,1,9.99,0,0\n"
                                            "1006,card.life,,ios.card.life,12,1,0,101|1280,,,x,1,19.99,0,0\n"
                                            "1007,card.supreme.off,,ios.card.supreme.off,11,-1,0,101|680,,,x,1,4.99,0,0\n"));
        // Three header rows come before the data. Row 80 reads: type 1, IapType 11, 20 of item 101
        // a day, at most 30 days, buffs 108 and 114, product 1005. A MaxClampDay of -1 marks the
        // cards without an end.
        MonthlyCardConfig::SetString(
            "ID,Name,Type,IapType,DayAward,MaxClampDay,CombuffID,ShowDouble,IapID,FuncID\n"
            "int,int,int,int,int-int map,int,int list,float,int,int\na,b,c,d,e,f,g,h,i,j\n"
            "13,640401,0,5,101|10,30,106,3,1004,0\n80,640402,1,11,101|20,30,108;114,2,1005,0\n"
            "90,640403,2,12,101|15,-1,118,0,1006,0\n100,640403,2,12,101|15,-1,118,0,1006,0\n"
            "10,640404,3,4,,-1,107,0,1003,0\n");
        MonthlyCardConfig::SetValue();
        // Buffs 114 and 124 share type 14 and the value 0.5, but 124 has a Time of 1800 and a
        // MaxTime of 7200 where 114 has -1 for both.
        CommonBuffConfig::SetString("ID,Icon,BuffType,Time,MaxTime,BuffValue,Arg0,IsPre,BuffDes\n"
                                    "int,string,int,long,long,float,float,int,int\na,b,c,d,e,f,g,h,i\n"
                                    "106,Buff/ComBuff106,6,-1,-1,3,0,0,700706\n"
                                    "107,Buff/ComBuff107,7,-1,-1,1,0,0,700707\n"
                                    "108,Buff/ComBuff108,6,-1,-1,5,0,0,700706\n"
                                    "114,Buff/ComBuff114,14,-1,-1,0.5,0,1,700714\n"
                                    "118,Buff/ComBuff118,11,-1,-1,1,0,0,700718\n"
                                    "124,Buff/ComBuff124,14,1800,7200,0.5,0,1,700714\n");
        CommonBuffConfig::SetValue();
        // The element type is spelled out because the pointers are to different classes, from
        // which a braced list can't deduce a common one.
        for (IFuncDataManager* m : std::initializer_list<IFuncDataManager*>{
                 &BuffManager::Instance(), &AccountManager::Instance(), &OpenFuncManager::Instance(),
                 &Cards(), &AdFreeManager::Instance()})
            m->SwitchToCloudData();
        // Set explicitly so that a test which hid the cards doesn't pass the flag on to the next
        // one.
        ServerHidesNewCards(false);
        SpawnManager& pools = SpawnManager::Instance();
        pools.CreatePool(ElementMonthlyAward::AssetsName, "UI", 0);
        pools.CreatePool(ElementMonthlyCardComBuff::AssetsName, "UI", 0);
    }
    /// Installs the store (priced) and the cards.
    void Start() {
        Install();
        Cards().Install();
        Cards().DataInstallEnd();
    }
    void TearDown() override {
        Cards().Uninstall();
        engine::SystemClock::SetLocalOffset(std::nullopt);
        PaidScreenTestBase::TearDown();
    }
    static MonthlyCardManager& Cards() { return MonthlyCardManager::Instance(); }
    static void At(std::int64_t t) { TimeTools::SetDateTimeStart(t); }
    static void ServerHidesNewCards(bool hide) {
        ZarnetConfig::Instance().TakeConfigDocument({{"GlobalConfig", {{"IsHideNewMonthlyCardFunc", hide}}}});
    }
    /// A running discount of `card` from product `full` to `sold`, ending in `seconds`.
    std::shared_ptr<ZarnetIapDiscountActivity> Discount(int card, int full, int sold, std::int64_t seconds) {
        auto discount = std::make_shared<ZarnetIapDiscountActivity>();
        discount->activityType = 3;
        discount->endTime = TimeTools::GetTimeStamp() + seconds;
        // The content is card, full product and sold product joined by semicolons, for example
        // "80;1005;1007" for the supreme card.
        discount->content[discount->GetKey()] =
            std::to_string(card) + ";" + std::to_string(full) + ";" + std::to_string(sold);
        // Called once the end time and the content are filled in.
        discount->SetStates();
        // The record is appended without clearing the list, so several discounts can stand side by
        // side. The cache dropped next is the one for activityType 3.
        ZarnetActivityManager::Instance().activityRecordList.push_back(discount);
        ZarnetActivityManager::Instance().DropCache(3);
        return discount;
    }
    /// Pays for `product` at the fake store, as a tap on a buy button starts it.
    void Pay(int product, bool paid = true) { AnswerPayment(paid, Product(product)->config->ProductID); }
};
