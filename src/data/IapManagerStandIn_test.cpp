#include "data/IapManagerTest.h"
#include "engine/platform/JavaBridge.h"
#include "framework/GameDriver.h"
#include "platform/SDKHelper.h"
#include "platform/sdkstub/ZarnetSdkStandIn.h"

namespace {

// The whole road: manager, façade, hub, adapter, Java bridge, the stand-in SDK and
// back through the receiver object.
class IapStandInTest : public iaptest::IapManagerTest {
protected:
    // Set in the constructor because the base SetUp runs later and must already find it false.
    IapStandInTest() { fakeStore = false; }
    void SetUp() override {
        IapManagerTest::SetUp();
        sdk = std::make_shared<sdkstub::ZarnetSdkStandIn>();
        // The backend has to be in place before the install routine below starts using the bridge.
        engine::JavaBridge::SetBackend(sdk);
        GameDriver::Instance()->StartRoutine(SDKHelper::Instance().Install(nullptr));
        Frames();
        Iap().Install();
        Frames();
        Take();
    }
    std::shared_ptr<sdkstub::ZarnetSdkStandIn> sdk;
};

TEST_F(IapStandInTest, APaymentAndAPendingOrderGoThroughTheStandInSdk) {
    ASSERT_TRUE(Product(1001)->IsPriceReady());
    EXPECT_EQ(Product(1001)->platformDetail->formatedPrice, "US$0.99");

    std::vector<std::string> paid;
    auto into = [&](bool ok, IapManager::ProductPtr p) {
        paid.push_back((ok ? "true " : "false ") + (p ? std::to_string(p->config->ID) : "null"));
    };
    Iap().Pay(Product(1001), into);
    Frames(4);
    EXPECT_EQ(paid, std::vector<std::string>{"true 1001"});
    EXPECT_EQ(Product(1001)->Record()->purchasedCount, 1);
    EXPECT_TRUE(sdk->State().pendingOrders.empty()) << "a payment answered as paid is not pending";

    // Planted directly in the SDK's state, as if left from an earlier session; the order for
    // gem.300 must come back as product 1002.
    sdk->MutableState().pendingOrders.push_back({"standin-test-7", "gem.300", "standin-test"});
    std::vector<int> triggered;
    // A null product is recorded as 0, so it would fail the comparison below instead of crashing.
    Iap().CompleteOrder([&](IapManager::ProductPtr p) { triggered.push_back(p ? p->config->ID : 0); });
    Frames(4);
    Answer(true);
    Frames(4);
    EXPECT_TRUE(sdk->State().pendingOrders.empty()) << "completed at the store";
    CloseObtained();
    EXPECT_EQ(triggered, std::vector<int>{1002});
    EXPECT_EQ(Product(1002)->Record()->purchasedCount, 1);
}

}  // namespace
