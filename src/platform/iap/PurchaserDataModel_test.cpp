/*
 * Runs the older store module from catalogue to purchase events against a simulated billing
 * plug-in. The fixture sets up an Android platform, a recording Java backend and three catalogue
 * items; each model test then calls `Install` itself, after choosing whether a public key is set.
 * Calls leave through the Java bridge and answers come back as messages while the engine loop is
 * stepped, so most checks follow a `Run`.
 */
#include "platform/iap/PurchaserDataModel.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/EngineTest.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"
#include "engine/platform/ReceiverMessages.h"
#include "platform/iap/GooglePlayBillingWrapper.h"
#include "platform/iap/GooglePurchaserListener.h"
#include <nlohmann/json.hpp>
#include "platform/iap/PurchaserConfig.h"
#include "platform/iap/StorePublicKey.h"
#include "platform/sdkstub/StorePluginStandIn.h"

namespace {

using Assets::Scripts::NuvoCore::Modules::SDK::IAP::GooglePlayBillingWrapper;
using Assets::Scripts::NuvoCore::Modules::SDK::IAP::PurchaserStoreItem;

class PurchaserDataModelTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it resets the engine; singletons and the backend
        // made before it would not belong to this test.
        EngineTest::SetUp();
        engine::Application::SetPlatform(engine::Platform::Android);
        plugin = std::make_shared<sdkstub::StorePluginStandIn>(std::make_shared<engine::EmptyJavaBackend>());
        // The backend must be in place before a test calls `Install`, which creates the billing
        // wrapper.
        engine::JavaBridge::SetBackend(plugin);
        GameDriver::Instance();
        TimeTools::Instance();
        // One item with an alternative id and rewards, one local item by its "buy" prefix, and one
        // plain item cover the cases of `StoreProducts`.
        Add("gem_1", "gem_1_alt", "101-50|102-5");
        Add("buy_local", "", "");
        Add("sub_1", "", "");
        // Subscribes before `Install`, which leaves the model's events alone, so nothing is
        // missed.
        model().BuySuccessEvent.Add([this](PurchaserStoreItem& item) { bought += item.BuyID + ";"; });
        model().BuyFailEvent.Add([this](BuyFailReason r) { failed.push_back(r); });
    }
    void Add(std::string id, std::string alt, std::string rewards) {
        auto item = std::make_shared<PurchaserStoreItem>();
        item->BuyID = std::move(id);
        item->AlternativeBuyID = std::move(alt);
        item->RewardsStringFormat = std::move(rewards);
        // Items go to the configuration, not to the model; they reach `productsDict` only through
        // `Install`.
        PurchaserConfig::Instance()->products.push_back(item);
    }
    /// The product ids of the plug-in's product requests, in order.
    static std::vector<std::string> RequestedIds() {
        std::vector<std::string> ids;
        for (const auto& c : engine::JavaRecorder::Calls())
            if (c.method == "RequstProduct") {
                // The first argument of the recorded call is the JSON text from
                // `Request_QueryProductData::ToJson`.
                auto j = nlohmann::json::parse(std::get<std::string>(c.args[0]));
                for (const auto& p : j["products"]) ids.push_back(p["productId"]);
            }
        return ids;
    }
    // Lists what was asked of the plug-in, whether or not the purchase then succeeded; the
    // `bought` field holds the successes.
    static std::vector<std::string> Bought() {
        std::vector<std::string> ids;
        for (const auto& c : engine::JavaRecorder::Calls())
            if (c.method == "BuyProduct") ids.push_back(nlohmann::json::parse(std::get<std::string>(c.args[0]))["productId"]);
        return ids;
    }
    static void Run(double seconds) {
        // Steps of a tenth of a second let timers and queued messages run: `Run(0.3)` makes three
        // steps.
        for (double t = 0; t < seconds; t += 0.1) engine::Loop::Step(0.1);
    }
    // The fixture's singletons are made after the reset of `SetUp`.
    PurchaserDataModel& model() { return PurchaserDataModel::Instance(); }
    std::shared_ptr<sdkstub::StorePluginStandIn> plugin;
    std::string bought;
    std::vector<BuyFailReason> failed;
};

TEST_F(PurchaserDataModelTest, RewardsParseIntoPairsAndBadPairsAreSkipped) {
    using Rewards = std::map<std::int16_t, std::uint16_t>;
    EXPECT_EQ(PurchaserStoreItem::ParseRewards("101-50|102-5"), (Rewards{{101, 50}, {102, 5}}));
    // "x" is no number, so the first pair is dropped, yet parsing goes on and keeps 7 with count
    // 1.
    EXPECT_EQ(PurchaserStoreItem::ParseRewards("101-x|7-1"), (Rewards{{7, 1}}));
    EXPECT_TRUE(Logged("RewardsStringFormat: bad pair"));
}

TEST_F(PurchaserDataModelTest, StoreIsAskedForNonLocalIdsAndDescribesThem) {
    StorePublicKey::Set("KEY");
    model().Install();
    EXPECT_EQ(plugin->publicKey(), "KEY");
    // The key must reach the plug-in but never the log.
    EXPECT_FALSE(Logged("KEY"));
    EXPECT_EQ(model().productsDict.at("gem_1")->Rewards.size(), 2u);
    // Long enough to pass the one-second delay of the product request and to receive its answer.
    Run(1.5);
    // buy_local is absent because of its prefix, and the alternative follows both main ids. The
    // items without an alternative add no empty id.
    EXPECT_EQ(RequestedIds(), (std::vector<std::string>{"gem_1", "sub_1", "gem_1_alt"}));
    EXPECT_EQ(model().GetShopPrice("gem_1"), "$0.99");
    EXPECT_EQ(model().GetShopName("sub_1"), "sub_1");
    // The price of gem_1_alt lands on the item that owns that alternative.
    EXPECT_EQ(model().productsDict.at("gem_1")->AlternativePrice, "$0.99");
    EXPECT_EQ(model().GetShopPrice("none"), "");
}

TEST_F(PurchaserDataModelTest, PurchasesByIdAlternativeIdAndLocalIdAreDelivered) {
    StorePublicKey::Set("KEY");
    model().Install();
    // A local id is left out of product requests, but its purchase still goes through the plug-in.
    model().BuyProductID("buy_local");
    Run(0.3);
    EXPECT_EQ(Bought(), (std::vector<std::string>{"buy_local"}));
    EXPECT_EQ(bought, "buy_local;");

    // The store answers with the alternative id: the item it belongs to is bought.
    engine::ReceiverMessages::Deliver(GooglePurchaserListener::Instance()->gameObject()->name(), "J2U_ProductBuyComplete",
                                      "gem_1_alt");
    // No `Run` is needed here: `Deliver` takes effect within the call, unlike the plug-in's queued
    // answers.
    EXPECT_EQ(bought, "buy_local;gem_1;");
    EXPECT_TRUE(model().productsDict.at("gem_1")->IsBought());
    // The flag is stored under the item's `BuyID`, not under the alternative id that was
    // delivered.
    EXPECT_EQ(engine::StoredSettings::GetInt("ShopItem_gem_1"), 1);

    // From here the plug-in declines this id, which has to surface as a product error.
    plugin->failing.insert("sub_1");
    model().BuyProductID("sub_1");
    Run(0.3);
    EXPECT_EQ(failed, (std::vector<BuyFailReason>{BuyFailReason::ProductError}));
    EXPECT_TRUE(Logged("J2U_ProductBuyFailed id - sub_1 - declined"));

    model().BuyProductID("nope");
    EXPECT_TRUE(Logged("productID nope 并未登记!"));
}

TEST_F(PurchaserDataModelTest, WithoutAPublicKeyPurchasesAreRefused) {
    // No key is set beforehand, so this test holds only in a build that carries none.
    model().Install();
    model().BuyProductID("gem_1");
    Run(0.3);
    // The refusal happens in the model, before anything is sent to the plug-in.
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(failed, (std::vector<BuyFailReason>{BuyFailReason::NotInit}));
    EXPECT_TRUE(Logged("no store public key configured: purchase of gem_1 refused"));
}

}  // namespace
