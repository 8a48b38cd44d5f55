/*
 * Exercises rewarded adverts through SdkADManager, with Java's showAd answer scripted by the
 * recorder and the outcomes delivered as receiver messages. The tests look into the adapter's map
 * to see whether a placement is taken or free. They cover the normal outcomes, a duplicate, and
 * the ways an advert can fail to start or finish.
 */
#include "platform/AdapterADZarnet.h"

#include <optional>

#include "engine/platform/JavaBridge.h"
#include "engine/platform/ReceiverMessages.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "platform/AndroidBridgeAdZarnet.h"
#include "platform/SdkADManager.h"
#include "platform/SdkTestSupport.h"

namespace {

using sdktest::Into;
using sdktest::JavaCallsOf;

class AdapterADZarnetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SdkADManager::Instance().Register();
        SdkADManager::Instance().Install(nullptr);
        ShowAdAnswers(true);
    }
    static void ShowAdAnswers(bool shown) {
        engine::JavaRecorder::Answer(AndroidBridgeAdZarnet::className, "showAd", shown);
    }
    static void Receive(const std::string& method, const std::string& adPos) {
        engine::ReceiverMessages::Deliver("EngineBridgeAdZarnet", method, adPos);
    }
    // Returns what the callback has said by the time ShowRewarded returns; an advert still running
    // gives an empty optional. The shared pointer keeps the target alive for a callback that runs
    // after this helper has returned.
    static std::optional<bool> Show(const std::string& id) {
        auto got = std::make_shared<std::optional<bool>>();
        SdkADManager::Instance().ShowRewarded([got](bool ok) { *got = ok; }, id, "x");
        return *got;
    }
    // Valid only while installed, since the map is null otherwise.
    static const std::map<std::string, AdapterADZarnet::CallBackInfo>& Showing() {
        return *AdapterADZarnet::Instance().m_callBackDic;
    }
};

TEST_F(AdapterADZarnetTest, OutcomesAnswerTheirPlacementOnce) {
    struct Case {
        const char* method;
        bool expected;
    };
    for (Case c : {Case{"OnAdHiddenSuccess", true}, Case{"OnAdHiddenFail", false}, Case{"OnAdDisplayFail", false}}) {
        SCOPED_TRACE(c.method);
        std::optional<bool> got;
        SdkADManager::Instance().ShowRewarded(Into(got), "3", "extra");
        EXPECT_FALSE(got);
        EXPECT_EQ(Showing().at("3").extraInfo, "extra");
        Receive(c.method, "3");
        EXPECT_EQ(got, c.expected);
        EXPECT_FALSE(Showing().contains("3")) << "the placement is free again";
    }
    // The last case has already freed placement "3", so this outcome has no owner and must only be
    // logged.
    Receive("OnAdHiddenSuccess", "3");
    EXPECT_TRUE(Logged("AdapterADZarnet ShowRewarded end: no callback found 3,HIDDEN_REWARD"));
}

TEST_F(AdapterADZarnetTest, ADuplicatePlacementFailsAndKeepsTheFirstAdvert) {
    std::optional<bool> first;
    SdkADManager::Instance().ShowRewarded(Into(first), "5", "");
    EXPECT_EQ(Show("5"), false);
    EXPECT_TRUE(Logged("AdapterADZarnet ShowRewarded end: duplicated 5"));
    // One call shows that the duplicate was refused before it reached Java.
    EXPECT_EQ(JavaCallsOf("showAd"), 1);
    Receive("OnAdHiddenSuccess", "5");
    EXPECT_EQ(first, true);
}

TEST_F(AdapterADZarnetTest, EveryAdvertThatCannotEndWellFailsItsCaller) {
    ShowAdAnswers(false);
    EXPECT_EQ(Show("6"), false);
    EXPECT_TRUE(Logged("AdapterADZarnet ShowRewarded end: not displayed 6"));

    engine::JavaRecorder::Throw(AndroidBridgeAdZarnet::className, "showAd", "boom");
    EXPECT_EQ(Show("6"), false);
    EXPECT_TRUE(Logged("AdapterADZarnet ShowRewarded end: java error 6, boom"));
    EXPECT_FALSE(Showing().contains("6"));

    ShowAdAnswers(true);
    // The limit is read when the advert starts, so it has to be shortened before ShowRewarded. It
    // is static and shared with later tests, hence the return to 180 below.
    AdapterADZarnet::rewardedTimeoutSeconds = 0.05;
    std::optional<bool> late;
    SdkADManager::Instance().ShowRewarded(Into(late), "6", "");
    EXPECT_TRUE(engine::testing::StepUntil([&] { return late.has_value(); }));
    AdapterADZarnet::rewardedTimeoutSeconds = 180;
    EXPECT_EQ(late, false);
    EXPECT_TRUE(Logged("AdapterADZarnet ShowRewarded end: timed out 6"));
    EXPECT_FALSE(Showing().contains("6"));

    // Java would still accept the advert here, so the failure comes from the missing install.
    // After UnRegister the manager has no adapter to ask and must fail the caller itself.
    SdkADManager::Instance().Uninstall();
    EXPECT_EQ(Show("6"), false) << "outside an install";
    SdkADManager::Instance().UnRegister();
    EXPECT_EQ(Show("6"), false) << "no adapter at all";
    EXPECT_TRUE(Logged("SdkADManager ShowRewarded: no advert adapter 6"));
}

}  // namespace
