/*
 * Tests the other-services adapter through SDKHelper and SdkOtherManager, with Java calls recorded
 * and replies delivered by receiver name. The main concern is that each reply finds its own
 * request: activities by type, redemption codes one at a time, with late or malformed replies
 * changing nothing. Page tests read the list of opened addresses instead of starting a browser.
 */
#include "platform/AdapterOtherZarnet.h"

#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/ReceiverMessages.h"
#include "engine/platform/UrlOpener.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "platform/SDKHelper.h"
#include "platform/SdkOtherManager.h"
#include "platform/SdkTestSupport.h"
#include "platform/ZarnetServiceSettings.h"

namespace {

using sdktest::Answer;
using sdktest::Into;
using sdktest::JavaCallsOf;

class AdapterOtherZarnetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SdkOtherManager::Instance().Register();
        // Creates the receiver object that the replies in Receive are addressed to.
        SdkOtherManager::Instance().Install(nullptr);
    }
    static void Receive(const std::string& method, const std::string& text) {
        engine::ReceiverMessages::Deliver("EngineBridgeOtherZarnet", method, text);
    }
};

TEST_F(AdapterOtherZarnetTest, ActivityFetchesRunPerTypeAndAreMatchedBySendType) {
    engine::Application::SetVersion("1.2.3");
    // Optionals keep "no reply yet" apart from a failed reply, which matters for type 1: it is
    // left unanswered to the end.
    std::optional<Answer> one, three, four, again;
    SDKHelper::Instance().GetActivity("1", "u9", Into(one));
    SDKHelper::Instance().GetActivity("3", "u9", Into(three));
    SDKHelper::Instance().GetActivity("4", "u9", Into(four));
    EXPECT_EQ(JavaCallsOf("getActivity"), 3);
    // The last recorded call belongs to type 4 and shows the argument order: version, type, user
    // id.
    const auto& args = engine::JavaRecorder::Calls().back().args;
    EXPECT_EQ(args, (std::vector<engine::JavaValue>{std::string("1.2.3"), std::string("4"), std::string("u9")}));

    SDKHelper::Instance().GetActivity("3", "u9", Into(again));
    EXPECT_EQ(again, (Answer{false, "busy"}));
    EXPECT_EQ(JavaCallsOf("getActivity"), 3);

    // Replies in any order; malformed ones and unknown types change nothing.
    for (const char* bad : {"", "not json", R"({"sendType":"3"})", R"({"sendType":3,"data":"x"})",
                            R"({"sendType":"9","data":"x"})", R"(["3","x"])"})
        Receive("OnGetActivitySuccess", bad);
    // One of the bad replies names type 3 but has no data. It must leave that fetch waiting, not
    // fail it.
    EXPECT_FALSE(three);
    // Six bad replies, six warnings: none is swallowed silently.
    EXPECT_EQ(LinesWith("unreadable or unexpected reply dropped").size(), 6u);

    // Type 4 is answered before type 3, although it was asked later. Its empty data is still a
    // valid reply and reaches the caller as an empty text.
    Receive("OnGetActivityFail", R"({"sendType":"4","data":""})");
    EXPECT_EQ(four, (Answer{false, ""}));
    Receive("OnGetActivitySuccess", R"({"sendType":"3","data":"{\"id\":7}"})");
    EXPECT_EQ(three, (Answer{true, "{\"id\":7}"}));
    // The slot for type 3 still exists but is idle, so this reply is dropped and the first answer
    // stands.
    Receive("OnGetActivitySuccess", R"({"sendType":"3","data":"late"})");
    EXPECT_EQ(three, (Answer{true, "{\"id\":7}"})) << "answered once";

    SDKHelper::Instance().GetActivity("4", "u9", Into(again));
    EXPECT_EQ(JavaCallsOf("getActivity"), 4) << "type 4 is free again";
    EXPECT_FALSE(one);
}

TEST_F(AdapterOtherZarnetTest, AnUnansweredFetchFailsAfterItsTimeOut) {
    // The limit is read when a fetch starts, so it has to be shortened before the request. It is
    // static and shared by all tests, hence the reset to 20 at the end.
    AdapterOtherZarnet::requestTimeoutSeconds = 0.05;
    std::optional<Answer> got;
    SDKHelper::Instance().GetActivity("1", "u", Into(got));
    // No reply is delivered, so the time-out alone can fill the optional while the engine is
    // stepped.
    EXPECT_TRUE(engine::testing::StepUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got, (Answer{false, "timeout"}));
    AdapterOtherZarnet::requestTimeoutSeconds = 20;
}

TEST_F(AdapterOtherZarnetTest, RedemptionCodesOneAtATimeAndNeverLogged) {
    const std::string code = "VIP-8H2K-Q9";
    std::optional<Answer> first, second;
    SDKHelper::Instance().DoRedemptionCode(code, Into(first));
    // Refused while the first code is being checked, so the single recorded call below carries the
    // first code.
    SDKHelper::Instance().DoRedemptionCode("OTHER", Into(second));
    EXPECT_EQ(second, (Answer{false, "busy"}));
    EXPECT_EQ(JavaCallsOf("doRedemptionCode"), 1);
    EXPECT_EQ(engine::JavaRecorder::Calls().back().args.at(0), engine::JavaValue(code));
    Receive("OnDoRedemptionCodeSuccess", "101|50");
    EXPECT_EQ(first, (Answer{true, "101|50"}));
    // The check was already answered, so this reply finds nothing waiting and leaves just a
    // warning.
    Receive("OnDoRedemptionCodeFail", "late");
    EXPECT_TRUE(Logged("OnDoRedemptionCodeResult: no check pending, dropped"));

    // The slot is free again, and the same optional now takes the new result in place of "busy".
    SDKHelper::Instance().DoRedemptionCode(code, Into(second));
    Receive("OnDoRedemptionCodeFail", "code used");
    EXPECT_EQ(second, (Answer{false, "code used"}));
    // Covers the whole test, in which this code was sent twice.
    EXPECT_FALSE(Logged(code));
}

TEST_F(AdapterOtherZarnetTest, JavaCallsPagesAndTheCountryCode) {
    // Prepares the value that the recorder returns for the country code; asking twice must then
    // give two Java calls.
    engine::JavaRecorder::Answer("com.zarnet.qjt.gp.other.ZarnetOther", "getCountryCode", std::string("BR"));
    EXPECT_EQ(AdapterOtherZarnet::Instance().GetCountryCode(), "BR");
    EXPECT_EQ(AdapterOtherZarnet::Instance().GetCountryCode(), "BR");
    EXPECT_EQ(JavaCallsOf("getCountryCode"), 2) << "never kept";

    SDKHelper::Instance().Rate();
    SDKHelper::Instance().CrashTest();
    EXPECT_EQ(JavaCallsOf("rate"), 1);
    EXPECT_EQ(JavaCallsOf("crashTest"), 1);

    SdkOtherManager& hub = SdkOtherManager::Instance();
    // Runs before any address is set, so it must warn and open nothing; the list of opened pages
    // below has no entry for it.
    hub.OpenPrivateWindow();
    EXPECT_TRUE(Logged("[AdapterOtherZarnet] no address set for the privacy page"));
    // The slash at the end is deliberate: the expected addresses have a single slash before the
    // path.
    ZarnetServiceSettings::Instance().webHostUrl = "https://maker.example/";
    ZarnetServiceSettings::Instance().followUsUrl = "https://social.example/game";
    hub.OpenPrivateWindow();
    hub.OpenUserProtocolWindow();
    hub.OpenFollowUsWindow();
    EXPECT_EQ(engine::UrlOpener::Opened(),
              (std::vector<std::string>{"https://maker.example/zarnetHomePage/privacyPolicy.html",
                                        "https://maker.example/zarnetHomePage/termsOFservice.html",
                                        "https://social.example/game"}));

    // Without the adapter the hub answers activity fetches itself and drops the rest.
    hub.UnRegister();
    std::optional<Answer> got;
    hub.GetActivity("1", "u", Into(got));
    // The empty text shows that the hub answered, since the adapter would have said "busy" or
    // "timeout".
    EXPECT_EQ(got, (Answer{false, ""}));
    hub.Rate();
    // Still the one call from earlier in the test, so the second Rate did not reach Java.
    EXPECT_EQ(JavaCallsOf("rate"), 1);
}

}  // namespace
