/*
 * Runs the card manager together with the store, buff, account and activity managers, while the
 * test sets the clock and the product table. Cards come in through the store's purchase record,
 * through BuyEnd or as saved data written by hand, and the results are read back as held cards,
 * account buffs and the card ids collected from MonthlyCardRefresh. The managers are singletons,
 * so SetUp gives them their records before a test touches LocalData, and TearDown uninstalls the
 * cards. Upgrade cases must write the saved data before the step that reads it, be it UpVersion or
 * Start.
 */
#include "data/offers/MonthlyCardManager.h"

#include <gtest/gtest.h>

#include "config/ComBuffTP.h"
#include "config/IapConfig.h"
#include "config/IapConfigTestTable.h"
#include "data/account/AccountManager.h"
#include "data/account/BuffManager.h"
#include "data/DataManager.h"
#include "data/account/FuncRecordManager.h"
#include "data/purchases/IapManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "engine/platform/SystemClock.h"
#include "engine/testing/EngineTest.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/ZarnetConfig.h"

#include <nlohmann/json.hpp>

namespace {

// UTC midnight, with the local zone at UTC, so that day starts are plain multiples.
constexpr std::int64_t Day0 = 1'700'006'400;
constexpr std::int64_t Day = TimeTools::DaySeconds;

// Sample cards: 13 monthly (30 days, buff 106), 80 supreme (30 days, buffs 108 and 118),
// 90/100 lifetime (for ever, buff 118), 10 ad-free (for ever, buff 107). Products: 13 the
// legacy monthly card, 10 and 1003 ad-free, 1004 monthly, 1005 supreme.
class MonthlyCardManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::SystemClock::SetLocalOffset(0);
        // 01:00, not midnight, so that an end or claim time counted from the purchase instead of
        // from the day start would show up in the checks.
        At(Day0 + 3600);
        // The fifth column is the product kind that IapTypeToCardTypeDic maps to a slot: 5 to slot
        // 0, 11 to slot 1, 4 to slot 3. Kind 6 of product 10 has no entry there.
        IapConfig::SetString(IapConfigTable("13,card.month.old,,ios.card.month.old,5,-1,0,,,,x,1,4.99,0,0\n"
                                            "10,card.adfree.old,,ios.card.adfree.old,6,1,0,,,,x,1,9.99,0,0\n"
                                            "1003,card.adfree,,ios.card.adfree,4,1,0,,,,x,1,9.99,0,0\n"
                                            "1004,card.month,,ios.card.month,5,-1,0,,,,x,1,4.99,0,0\n"
                                            "1005,card.supreme,,ios.card.supreme,11,-1,0,,,,x,1,9.99,0,0\n"));
        // The casts bring the four manager types to one pointer type, without which the braced
        // list has no common element type.
        for (auto* m : {static_cast<IFuncDataManager*>(&IapManager::Instance()), static_cast<IFuncDataManager*>(&BuffManager::Instance()),
                        static_cast<IFuncDataManager*>(&AccountManager::Instance()), static_cast<IFuncDataManager*>(&Cards())})
            m->SwitchToCloudData();
        IapManager::Instance().Install();
        MsgManager::Instance().Register(BattleMsg::MonthlyCardRefresh, MsgManager::MsgDelegate::Make([this](MsgArgs* a) {
            refreshed.push_back(a->Get<int>(0));
        }));
    }
    void TearDown() override {
        Cards().Uninstall();
        // The forced offset is static state; clearing it keeps it out of the tests that run next.
        engine::SystemClock::SetLocalOffset(std::nullopt);
        EngineTest::TearDown();
    }
    static MonthlyCardManager& Cards() { return MonthlyCardManager::Instance(); }
    static void At(std::int64_t t) { TimeTools::SetDateTimeStart(t); }
    // Follows the start-up order: the legacy move, the slots and the listeners belong to the
    // event, which comes after the install. Without the Invoke a purchase would reach no card.
    static void Start() {
        Cards().Install();
        DataManager::Instance().DataInstallEnd.Invoke();
    }
    // The lookup is dereferenced unchecked, so the id must be one of the products in the SetUp
    // table.
    static IapManager::ProductPtr Product(int id) { return *IapManager::Instance().ProductsDic().TryGet(id); }
    // Ask again after each step: a pointer from before a card ended must not be used.
    static const MonthlyCardData* Held(int type) { return Cards().HeldCard(type); }
    static bool Buff(int id) { return BuffManager::Instance().HasComBuff(id); }
    std::vector<int> refreshed;
};

TEST_F(MonthlyCardManagerTest, PurchasesRecordTheSlotsCardWithItsEndAndBuffs) {
    Start();
    // The index is the card type: 0 monthly, 1 supreme, 2 lifetime, 3 ad-free.
    EXPECT_EQ(Cards().MonthlyCardIDList, (std::vector<int>{13, 80, 90, 10}));
    IapManager::Instance().CreatePurchaseRecord(Product(1004));
    const MonthlyCardData* card = Held(0);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->ConfigID, 13);
    // The days count from the midnight before the purchase: bought at Day0 + 3600 for 30 days, the
    // card ends at Day0 + 30 days, so the day of purchase is the first of the 30.
    EXPECT_EQ(card->LifeEndTime, Day0 + 30 * Day);
    EXPECT_EQ(card->NextClaimTimeStamp, Day0);
    EXPECT_TRUE(Buff(106));
    EXPECT_EQ(refreshed, std::vector<int>{13});

    // The card screen's own call after the payment, and a second card of the type.
    Cards().BuyEnd(13);
    // The number in the message is the card type 0, not the config id 13.
    EXPECT_TRUE(Logged("已经购买卡片：0"));
    EXPECT_EQ(Held(0)->LifeEndTime, Day0 + 30 * Day);
    // A refused purchase must not announce a refresh either.
    EXPECT_EQ(refreshed.size(), 1u);

    // The ad-free product moves the lifetime slot to its bought form before recording.
    IapManager::Instance().CreatePurchaseRecord(Product(1003));
    // Product 1003 has kind 4 and so records card 10 in slot 3, yet it also changes slot 2 from 90
    // to 100.
    EXPECT_EQ(Cards().MonthlyCardIDList, (std::vector<int>{13, 80, 100, 10}));
    ASSERT_NE(Held(3), nullptr);
    EXPECT_EQ(Held(3)->LifeEndTime, -1);
    EXPECT_TRUE(Buff(107));
    EXPECT_FALSE(Cards().IsCanBuy(10)) << "a card for ever is never bought again";
    IapManager::Instance().CreatePurchaseRecord(Product(1005));
    EXPECT_TRUE(Buff(108));
    EXPECT_TRUE(Buff(118));
    EXPECT_EQ(refreshed, (std::vector<int>{13, 10, 80}));

    Cards().Uninstall();
    Start();
    // The slots are filled anew by Start, so the 100 has to come from saved state and not from the
    // list of the first run.
    EXPECT_EQ(Cards().MonthlyCardIDList[2], 100) << "after a restart";
}

TEST_F(MonthlyCardManagerTest, ACardOfNDaysGivesNClaimsAndEndsOnTime) {
    Start();
    // Bought at 23:59: claimable at once, and again a minute later.
    At(Day0 + Day - 60);
    Cards().BuyEnd(13);
    EXPECT_TRUE(Cards().IsMainRed());
    int claims = 0;
    // The limit of 40 only stops the loop if the card never ends; a correct run leaves it through
    // Held(0) after 30 claims.
    for (int day = 0; day < 40 && Held(0); ++day) {
        // Day 0 stays at 23:59 and each later day is visited at 00:01. The second claim thus comes
        // two minutes after the first, which works only because claims go by calendar day and not
        // by 24 hours.
        if (day > 0) At(Day0 + day * Day + 60);
        ASSERT_TRUE(Cards().IsMainRed()) << day;
        Cards().ClaimDayAward(13);
        ++claims;
        EXPECT_FALSE(Cards().IsMainRed());
        // The 30th claim, on day 29, would set the next claim to Day0 + 30 days, which is the
        // card's end, so the card is dropped and there is no record left to check.
        if (Held(0)) {
            EXPECT_EQ(Held(0)->NextClaimTimeStamp, Day0 + (day + 1) * Day);
        }
    }
    EXPECT_EQ(claims, 30);
    EXPECT_FALSE(Buff(106)) << "the last claim ends the card with its buffs";
    EXPECT_TRUE(Cards().IsCanBuy(13));

    // Left unclaimed on its last day, it ends at the next midnight.
    At(Day0 + 40 * Day);
    Cards().BuyEnd(13);
    // Bought on day 40, the card ends at Day0 + 70 days. During day 69 OnDayEnd has to leave it
    // alone.
    At(Day0 + 69 * Day + 100);
    Cards().OnDayEnd();
    ASSERT_NE(Held(0), nullptr);
    At(Day0 + 70 * Day);
    // Goes through the new-day event instead of calling OnDayEnd, which also proves the listener
    // added by Start. The clock stands exactly on the end time, so a card whose end equals the
    // present moment is already over.
    FuncRecordManager::Instance().NewDayAction.Invoke();
    EXPECT_EQ(Held(0), nullptr);
    EXPECT_FALSE(Buff(106));

    Cards().ClaimDayAward(13);  // not held: nothing
    EXPECT_EQ(Held(0), nullptr);
}

TEST_F(MonthlyCardManagerTest, ACardHeldForEverNeverLightsTheRedDot) {
    Start();
    Cards().BuyEnd(10);
    At(Day0 + 5 * Day);
    // The claim time has passed, so the dark red dot below is due to the card's kind and not to a
    // pending wait.
    EXPECT_LT(Held(3)->NextClaimTimeStamp, TimeTools::GetTimeStamp());
    EXPECT_FALSE(Cards().IsMainRed());
    // An end of -1 lies before any present time; it has to be told apart from a real end or the
    // card would be dropped here.
    Cards().OnDayEnd();
    EXPECT_NE(Held(3), nullptr);
}

TEST_F(MonthlyCardManagerTest, AnUpgradeMovesTheLegacyCardsOver) {
    struct Case {
        const char* name;
        int leftClaimTimes;
        bool isClaimed;
        bool boughtLegacy;
        std::optional<std::int64_t> lifeEnd;  // of the Type 0 card
    };
    // With five claims left and the next one at Day0 + 1 day, the expected end is Day0 + 5 days
    // while today is unclaimed and Day0 + 6 days once it is claimed.
    const std::int64_t next = Day0 + Day;
    const Case cases[] = {
        {"today's claim open", 5, false, true, next + 4 * Day},
        {"today claimed", 5, true, true, next + 5 * Day},
        {"no claims left", 0, false, true, std::nullopt},
        {"never bought", 5, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case begins from a clean slate: cards uninstalled, purchase records and held cards
        // emptied. Otherwise the legacy purchase of one case would still count in "never bought".
        Cards().Uninstall();
        Cards().SwitchToCloudData();
        IapManager::Instance().LocalData()->records.clear();
        // Made while the card manager is not listening, so it leaves only the store's record; "no
        // claims left" relies on this to end with no card.
        if (c.boughtLegacy) IapManager::Instance().CreatePurchaseRecord(Product(13));
        Cards().LocalData()->MonthlyCardDataDic.clear();
        MonthlyCardLocalData& data = *Cards().LocalData();
        data.leftClaimTimes = c.leftClaimTimes;
        data.nextClaimTimeStamp = next;
        data.isClaimed = c.isClaimed;
        Cards().UpVersion();
        Start();
        ASSERT_EQ(Held(0) != nullptr, c.lifeEnd.has_value());
        if (!c.lifeEnd) continue;
        EXPECT_EQ(Held(0)->ConfigID, 13);
        EXPECT_EQ(Held(0)->LifeEndTime, *c.lifeEnd);
        EXPECT_EQ(Held(0)->NextClaimTimeStamp, next);
        EXPECT_FALSE(Buff(106)) << "the legacy step adds no buffs";
    }
}

TEST_F(MonthlyCardManagerTest, AnUpgradeGivesBackMissingBuffs) {
    // From version 17 a held monthly card gets the buffs it lacks; from 18 nothing.
    for (const char* version : {"18", "17"}) {
        SCOPED_TRACE(version);
        // Written straight into the record, past BuyEnd, so the card is held without its buffs.
        Cards().LocalData()->MonthlyCardDataDic[0] = {13, Day0 + 10 * Day, Day0};
        AccountManager::Instance().LocalData()->lastVersion = version;
        Cards().UpVersion();
        EXPECT_EQ(Buff(106), std::string(version) == "17");
    }
    // The ad-free card whose privilege buff went is recorded again.
    IapManager::Instance().CreatePurchaseRecord(Product(10));
    Cards().LocalData()->MonthlyCardDataDic[3] = {10, -1, Day0};
    // Without this the recording below could be skipped because the privilege was already there.
    ASSERT_LE(BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::FREE_VIDEO_PRIVILEGE)), 0.0f);
    Start();
    EXPECT_TRUE(Buff(107));
    // Only the ad-free card is announced: giving buff 106 back to card 13 above raised no refresh.
    EXPECT_EQ(refreshed, std::vector<int>{10});
    // With the buff in place, a restart leaves the card alone.
    Cards().Uninstall();
    Cards().UpVersion();
    Start();
    EXPECT_EQ(refreshed, std::vector<int>{10});
}

TEST_F(MonthlyCardManagerTest, SlotsAnswerTheirDotIdsAndThePopUpOnlyOnce) {
    Start();
    const struct {
        int card;
        DotID dot;
    } dots[] = {{13, DotID::MonthlyCard}, {80, DotID::EliteMonthlyCard}, {90, DotID::LifeTimeCard}, {10, DotID::AdFreeCard}};
    for (const auto& d : dots) EXPECT_EQ(Cards().GetDotId(d.card), d.dot) << d.card;

    int full = 0, sold = 0;
    Cards().GetMonthlyCardActiveIAP(80, full, sold);
    EXPECT_EQ(full, 1005);
    EXPECT_EQ(sold, 1005);
    EXPECT_EQ(Cards().GetMonthlyCardActiveTimeEnd(80), 0);
    EXPECT_FALSE(Cards().IsShowPopMonthlyCard()) << "no discount runs";

    auto discount = std::make_shared<ZarnetIapDiscountActivity>();
    discount->activityType = 3;
    discount->endTime = TimeTools::GetTimeStamp() + 600;
    // Card, full-price product and product sold, in that order, as the two ids read back below
    // show.
    discount->content[discount->GetKey()] = "80;1005;1004";
    discount->SetStates();
    ZarnetActivityManager::Instance().activityRecordList.push_back(discount);
    // The record was pushed into the list directly and discounts were already asked for above, so
    // remembered answers for activity type 3 have to go.
    ZarnetActivityManager::Instance().DropCache(3);
    ASSERT_NE(ZarnetActivityManager::Instance().GetDiscountActivity(80), nullptr);
    Cards().GetMonthlyCardActiveIAP(80, full, sold);
    EXPECT_EQ(full, 1005);
    EXPECT_EQ(sold, 1004);
    EXPECT_EQ(Cards().GetMonthlyCardActiveTimeEnd(80), discount->endTime);
    // Neither this refusal nor the one before the discount uses up the single showing; the call
    // after the switch still returns true.
    EXPECT_FALSE(Cards().IsShowPopMonthlyCard()) << "the new cards are hidden unless the server shows them";
    ZarnetConfig::Instance().TakeConfigDocument({{"GlobalConfig", {{"IsHideNewMonthlyCardFunc", false}}}});
    EXPECT_TRUE(Cards().IsShowPopMonthlyCard());
    EXPECT_FALSE(Cards().IsShowPopMonthlyCard()) << "once per run";
}

}  // namespace
