/*
 * Checks the manager's product lists, purchase records, rewards and first-payment event against a
 * fake store that answers only when the test tells it to. Ready gives a test installed and priced
 * products, while tests of the installation itself call Install and answer by hand. Effects are
 * collected as lines of text, and Take empties that list, so each comparison covers what happened
 * since the one before.
 */
#include "data/purchases/IapManager.h"

#include "config/DropItemConfig.h"
#include "data/purchases/IapManagerTest.h"
#include "data/persistence/LocalDataHandle.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"

namespace {

using iaptest::IapManagerTest;

// A null product becomes 0, so a gap shows up as a failed comparison instead of a crash.
std::vector<int> Ids(const std::vector<IapManager::ProductPtr>& products) {
    std::vector<int> ids;
    for (const auto& p : products) ids.push_back(p ? p->config->ID : 0);
    return ids;
}

// Keeps the order of the map, so two equal strings mean the same items, counts and order. Each
// pair is followed by a space, the last one too.
std::string Str(const IapManager::ItemCountDic& dic) {
    std::string s;
    for (const auto& [id, n] : dic) s += std::to_string(id) + ":" + std::to_string(n) + " ";
    return s;
}

TEST_F(IapManagerTest, InstallKeepsEveryRowButListsOnlyTheSoldOnes) {
    Iap().Install();
    EXPECT_EQ(Iap().ProductsDic().size(), 12u);
    ASSERT_TRUE(Iap().ProductsDic().ContainsKey(1004));
    // The table has row 1002 before 1001, so this order comes from sorting by diamonds, 60 before
    // 300.
    EXPECT_EQ(Ids(Iap().GemProductsList()), (std::vector<int>{1001, 1002})) << "by diamonds, the hidden one left out";
    EXPECT_EQ(Iap().LogonPack()->config->ID, 1006) << "the last log-on pack";
    EXPECT_EQ(Iap().AdFree()->config->ID, 1003);
    ASSERT_EQ(store.listRequests.size(), 1u) << "the first install asks the store";
    EXPECT_EQ(store.listRequests[0].size(), 12u);
    EXPECT_EQ(store.listRequests[0][3], "gem.hidden");
    EXPECT_FALSE(Product(1001)->IsPriceReady());
    EXPECT_TRUE(Take().empty());

    // AnswerProducts prices every id in the last recorded request, so adding one here makes the
    // store return a thirteenth detail. It is kept in platformDetails although no product takes
    // it.
    store.listRequests[0].push_back("gem.unknown");  // a detail no row names is ignored
    store.AnswerProducts();
    EXPECT_EQ(Take(), std::vector<std::string>{"msg 168"});
    EXPECT_EQ(Product(1001)->platformDetail->formatedPrice, "$gem.60");
    EXPECT_EQ(Iap().platformDetails.size(), 13u);
}

TEST_F(IapManagerTest, AReinstallRaisesTheKeptDetailsAtOnce) {
    Ready();
    // Uninstall empties the products but keeps the store's details, which is why message 168 comes
    // below without a store answer.
    Iap().Uninstall();
    EXPECT_TRUE(Iap().ProductsDic().empty());
    EXPECT_TRUE(Iap().GemProductsList().empty());
    Iap().Install();
    EXPECT_EQ(Take(), std::vector<std::string>{"msg 168"});
    EXPECT_EQ(store.listRequests.size(), 1u) << "no second request";
    EXPECT_TRUE(Product(1002)->IsPriceReady());
    EXPECT_EQ(Ids(Iap().GemProductsList()), (std::vector<int>{1001, 1002}));
}

TEST_F(IapManagerTest, AFailedProductListLeavesThePricesMissingAndPayRefused) {
    Iap().Install();
    store.AnswerProducts(false);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Iap().platformDetails.empty());
    // An optional tells a callback that was called with false from one that was never called.
    std::optional<bool> paid;
    Iap().Pay(Product(1001), [&](bool ok, IapManager::ProductPtr p) { paid = ok && p; });
    EXPECT_EQ(paid, false);
    EXPECT_TRUE(store.pays.empty());
    Iap().Uninstall();
    Iap().Install();
    EXPECT_EQ(store.listRequests.size(), 2u) << "asked again after a restart";
}

TEST_F(IapManagerTest, PurchaseRecordsCountCoolDownAndSaveAtOnce) {
    Ready();
    const std::int64_t midnight = TimeTools::NextDay0();
    // The clock is later moved to Start + 1800, where 1006 must still be cooling down. That holds
    // only if midnight lies beyond that moment.
    ASSERT_GT(midnight, Start + 1800);
    struct Case {
        int id;
        std::int64_t cdEnd;
    };
    // Row 1005 has a cool-down of 30 minutes, so it ends at Start + 30 * 60. Row 1006 has 0 there,
    // and its cool-down runs to the next midnight.
    for (Case c : {Case{1006, midnight}, Case{1005, Start + 1800}}) {
        SCOPED_TRACE(c.id);
        Iap().CreatePurchaseRecord(Product(c.id));
        EXPECT_EQ(Take(), std::vector<std::string>{"msg 175"});
        const IapPurchaseRecord* record = Product(c.id)->Record();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->id, c.id);
        EXPECT_EQ(record->purchasedCount, 1);
        EXPECT_EQ(record->cdEndTimeStamp, c.cdEnd);
    }
    const std::string file = LocalDataHandle::RecordFullPath("IapLocalData");
    ASSERT_TRUE(engine::File::Exists(file)) << "written at once";
    auto saved = LocalDataHandle::LoadRecordFile<IapLocalData>(file);
    EXPECT_EQ(saved->records.size(), 2u);

    // 1005 sells once, 1006 twice; both cool down; an unlimited product never does.
    const ProductPtr once = Product(1005), twice = Product(1006);
    EXPECT_TRUE(once->IsReachLimit());
    EXPECT_FALSE(twice->IsReachLimit());
    EXPECT_TRUE(once->IsInCD());
    Iap().CreatePurchaseRecord(twice);
    EXPECT_TRUE(twice->IsReachLimit());
    EXPECT_EQ(twice->Record()->purchasedCount, 2);
    // Exactly the end stamp of 1005: the end itself no longer counts as cooling down.
    TimeTools::SetDateTimeStart(Start + 1800);
    EXPECT_FALSE(once->IsInCD());
    EXPECT_TRUE(twice->IsInCD());
    Iap().CreatePurchaseRecord(Product(1001));
    EXPECT_FALSE(Product(1001)->IsInCD());
    EXPECT_FALSE(Product(1001)->IsReachLimit());
}

TEST_F(IapManagerTest, RewardsAreSplitOncePerStageAndTheRowStaysAsItWas) {
    Ready();
    const ProductPtr pack = Product(1012);
    const IapManager::ItemCountDic first = pack->RewardsDic();
    // One repeat could match a fresh random draw by chance; twenty equal results make that very
    // unlikely.
    for (int i = 0; i < 20; ++i) ASSERT_EQ(Str(pack->RewardsDic()), Str(first)) << "the drop group is drawn once";
    // At least 500, not exactly, because the drawn item may be coins as well.
    EXPECT_GE(first.at(100), 500);
    EXPECT_FALSE(first.ContainsKey(50001));
    EXPECT_EQ(Str(pack->config->Reward), "100:500 102:7 50001:1 ") << "the row is never written";
    EXPECT_EQ(pack->RewardsList().size(), first.size());
    EXPECT_EQ(pack->RewardsList()[0].ID, first.begin()->first);

    // Stage 100001 rewards 110 coins and 1 stamina: the listed items follow it, times 5
    // for coins; stamina has no multiplier and keeps its split count.
    FuncGuideServices::CurrentStage() = [] { return 100001; };
    // Coins are replaced by 110 * 5 = 550, whatever the draw gave. Stamina keeps its split count:
    // 7 from the row, or 17 when the draw added 10. A new stage splits again, so stage 100002
    // gives 600 below.
    const IapManager::ItemCountDic staged = pack->RewardsDic();
    EXPECT_EQ(staged.at(100), 550);
    EXPECT_EQ(staged.at(102) == 7 || staged.at(102) == 17, true);
    EXPECT_EQ(Str(pack->RewardsDic()), Str(staged));
    FuncGuideServices::CurrentStage() = [] { return 100002; };
    EXPECT_EQ(pack->RewardsDic().at(100), 600);
}

TEST_F(IapManagerTest, OnlyTheFirstPaymentOfTheAccountSendsTheAttributionEvent) {
    struct Case {
        engine::Platform platform;
        const char* token;
    };
    for (Case c : {Case{engine::Platform::Android, "adjust zqa128"},
                   Case{engine::Platform::IOS, "adjust zqa127"}}) {
        SCOPED_TRACE(c.token);
        engine::Application::SetPlatform(c.platform);
        // Only the first pass installs; the second keeps the products and changes the platform
        // alone, which decides the store id a product is found by.
        if (Iap().ProductsDic().empty()) Ready();
        // The attribution event depends on the records being empty, so clearing them makes the
        // next payment the first one again.
        Iap().LocalData()->records.clear();
        const bool ios = c.platform == engine::Platform::IOS;
        // A gift code counts as the first payment.
        Iap().ProcessRedemptionCodeForIap(ios ? "ios.gem.60" : "gem.60");
        EXPECT_EQ(Take(), (std::vector<std::string>{c.token, "msg 175"}));
        Iap().Pay(Product(1002), nullptr);
        // Pay reaches the store only after the order query is answered, so AnswerPay would have no
        // callback to call before this.
        store.AnswerOrders();
        store.AnswerPay(true, ios ? "ios.gem.300" : "gem.300");
        // No adjust line here, since the gift code already left a record. The mask closes before
        // the purchase is recorded.
        EXPECT_EQ(Take(),
                  (std::vector<std::string>{"show Canvas_ClickMask", "msg 169", "close Canvas_ClickMask", "msg 175"}));
        EXPECT_EQ(Product(1002)->Record()->purchasedCount, 1);
    }
    Iap().ProcessRedemptionCodeForIap("gem.none");
    EXPECT_TRUE(Logged("ProcessRedemptionCodeForIap: no product gem.none"));
}

}  // namespace
