#include "platform/sdkstub/ZarnetSdkStandIn.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/Loop.h"
#include "engine/platform/File.h"
#include "engine/platform/SystemClock.h"
#include "engine/testing/EngineTest.h"
#include "framework/GameDriver.h"
#include "platform/AdapterACZarnet.h"
#include "platform/AndroidBridge.h"
#include "platform/SDKHelper.h"
#include "platform/SdkTestSupport.h"

namespace {

using sdkstub::ZarnetSdkStandIn;
using sdktest::NextFrame;
using Kind = ZarnetSdkStandIn::ReplyKind;
using sdktest::Answer;
using sdktest::Into;

class ZarnetSdkStandInTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Plug();
        GameDriver::Instance()->StartRoutine(SDKHelper::Instance().Install(nullptr));
    }
    // Called again in the middle of a test, this acts as a restart of the SDK alone: scripts and
    // live state are gone, what the state file holds comes back, and `SDKHelper` is not installed
    // anew.
    void Plug() {
        sdk = std::make_shared<ZarnetSdkStandIn>();
        engine::JavaBridge::SetBackend(sdk);
    }
    // Suits only answers due within one frame. The fallback text differs from "login refused" and
    // "timeout", so a missing answer can't pass for either.
    Answer LoginNow() {
        std::optional<Answer> got;
        SDKHelper::Instance().Login(Into(got));
        NextFrame();
        return got.value_or(Answer{false, "no answer"});
    }
    std::shared_ptr<ZarnetSdkStandIn> sdk;
};

TEST_F(ZarnetSdkStandInTest, LoginAnswersOnALaterFrameWithTheUserAndTheTime) {
    // The clock is set in microseconds while the answer carries whole seconds. The 64-bit literal
    // matters, as the product doesn't fit into 32 bits.
    engine::SystemClock::SetUtcNow(std::int64_t{1700000000} * 1000000);
    std::optional<Answer> got;
    SDKHelper::Instance().Login(Into(got));
    EXPECT_FALSE(got);
    NextFrame();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, (Answer{true, sdk->State().userServerId + "|1700000000"}));
    EXPECT_FALSE(sdk->State().userServerId.empty());
    // The same device logs in as the same visitor, also in a later run.
    std::string user = sdk->State().userServerId;
    Plug();
    // The compared prefix takes in the bar, so a longer id that merely begins with the old one
    // fails. The time after it is left out of the comparison.
    EXPECT_EQ(LoginNow().text.substr(0, user.size() + 1), user + "|");
    EXPECT_FALSE(Logged(user + "|"));
}

TEST_F(ZarnetSdkStandInTest, CloudSaveRoundTripSurvivesARestartOfTheSdk) {
    LoginNow();
    std::optional<bool> written;
    SDKHelper::Instance().SetCloudSave("{\"A\":\"1\"}", Into(written));
    NextFrame();
    EXPECT_EQ(written, true);

    // No login follows this restart: the user id has to come back from the file together with the
    // saves for the read to find the text.
    Plug();
    std::optional<Answer> read;
    SDKHelper::Instance().GetCloudSave(Into(read));
    NextFrame();
    EXPECT_EQ(read, (Answer{true, "{\"A\":\"1\"}"}));

    std::optional<bool> deleted;
    SDKHelper::Instance().DeleteCloudSave(Into(deleted));
    NextFrame();
    EXPECT_EQ(deleted, true);
    // `read` still holds the earlier answer here, so only a newly delivered one can make it "{}".
    // A deleted save reads as a success with an empty object, not as a failure.
    SDKHelper::Instance().GetCloudSave(Into(read));
    NextFrame();
    EXPECT_EQ(read, (Answer{true, "{}"}));
    EXPECT_FALSE(Logged("\"A\""));
}

TEST_F(ZarnetSdkStandInTest, BindingNamesTheAccountItsOwnerAndTheirCloudSave) {
    LoginNow();
    // No frame passes before the binding is asked for, so its answer must carry the save although
    // the write's own answer is still undelivered.
    SDKHelper::Instance().SetCloudSave("cloud", nullptr);
    std::optional<Answer> bound;
    SDKHelper::Instance().BindAccount("google", Into(bound));
    NextFrame();
    ASSERT_TRUE(bound && bound->ok);
    auto doc = nlohmann::json::parse(bound->text);
    EXPECT_EQ(doc.at("userServerId"), sdk->State().userServerId);
    EXPECT_EQ(doc.at("cloudData"), "cloud");
    EXPECT_FALSE(doc.at("accountId").get<std::string>().empty());
    EXPECT_FALSE(Logged(doc.at("accountId").get<std::string>()));
}

TEST_F(ZarnetSdkStandInTest, ScriptedAnswers) {
    // Failure: the failure message, nothing stored.
    LoginNow();
    sdk->Script("setCloudSave", {Kind::Fail});
    std::optional<bool> written;
    SDKHelper::Instance().SetCloudSave("x", Into(written));
    NextFrame();
    EXPECT_EQ(written, false);
    EXPECT_TRUE(sdk->State().cloudSaves.empty());

    // Garbage: the write's entry stays pending, nothing crashes.
    sdk->Script("setCloudSave", {Kind::Garbage});
    // Counted just before the write, so that the check measures this one write, whatever was
    // pending already.
    std::size_t pending = AdapterACZarnet::Instance().PendingCloudWrites();
    SDKHelper::Instance().SetCloudSave("y", nullptr);
    NextFrame();
    EXPECT_EQ(AdapterACZarnet::Instance().PendingCloudWrites(), pending + 1);

    // Fail and garbage for a login reach the caller as they are.
    sdk->Script("login", {Kind::Fail});
    EXPECT_EQ(LoginNow(), (Answer{false, "login refused"}));
    sdk->Script("login", {Kind::Garbage, "no-bar-here"});
    EXPECT_EQ(LoginNow(), (Answer{true, "no-bar-here"}));

    // Later and never.
    sdk->Script("login", {Kind::Normal, "", 3});
    std::optional<Answer> late;
    SDKHelper::Instance().Login(Into(late));
    NextFrame();
    NextFrame();
    EXPECT_FALSE(late);
    NextFrame();
    EXPECT_TRUE(late && late->ok);
    sdk->Script("login", {Kind::Silent});
    std::optional<Answer> never;
    SDKHelper::Instance().Login(Into(never));
    for (int i = 0; i < 5; ++i) NextFrame();
    EXPECT_FALSE(never);
    // A single step longer than the adapter's limit makes it give up, so a login the SDK never
    // answers still ends in a failure for the caller.
    engine::Loop::Step(AdapterACZarnet::requestTimeoutSeconds + 1);
    EXPECT_EQ(never, (Answer{false, "timeout"}));
}

TEST_F(ZarnetSdkStandInTest, OtherServicesKeepTheirStateInTheFile) {
    // Editing the state in memory writes nothing. These entries reach the file only when a later
    // call saves the whole state, which the last check relies on.
    sdk->MutableState().activities["3"] = "[1,2]";
    sdk->MutableState().redemptionCodes["CODE1"] = "101:50";
    AndroidBridge::CallStatic<bool>("com.zarnet.qjt.gp.ad.ZarnetAd", "showAd", {std::string("3")});
    // This payment is answered and must leave no order behind, so the one pending order found
    // below is that of "gem_1".
    AndroidBridge::CallStatic("com.zarnet.qjt.gp.iap.ZarnetIap", "pay", {std::string("gem_0"), 0.99});
    sdk->Script("pay", {Kind::Silent});  // paid, but the answer is lost: the order stays pending
    AndroidBridge::CallStatic("com.zarnet.qjt.gp.iap.ZarnetIap", "pay", {std::string("gem_1"), 0.99});
    AndroidBridge::CallStatic("com.zarnet.qjt.gp.other.ZarnetOther", "doRedemptionCode", {std::string("CODE1")});
    EXPECT_EQ(AndroidBridge::CallStatic<std::string>("com.zarnet.qjt.gp.other.ZarnetOther", "getCountryCode"), "US");
    // Calls of classes the stand-in does not know get empty answers.
    EXPECT_EQ(AndroidBridge::CallStatic<std::string>("com.example.Unknown", "anything"), "");

    // `Load` waits for queued writes first, so no frame has to pass before the file is read.
    auto saved = sdkstub::ZarnetStandInState::Load(sdk->stateFile());
    EXPECT_EQ(saved.advertsWatched["3"], 1);
    ASSERT_EQ(saved.pendingOrders.size(), 1u);
    EXPECT_EQ(saved.pendingOrders[0].productId, "gem_1");
    EXPECT_EQ(saved.pendingOrders[0].channelId, "standin-test");
    EXPECT_FALSE(saved.redemptionCodes.contains("CODE1"));
    EXPECT_EQ(saved.activities.at("3"), "[1,2]");
}

TEST_F(ZarnetSdkStandInTest, AFreshStateServesTheSampleActivitiesOfEachType) {
    ZarnetSdkStandIn fresh(tempDir + "/none.json");
    const auto& activities = fresh.State().activities;
    ASSERT_EQ(activities.size(), 3u);
    // Three combination activities: two open after the first stage, one much later.
    const struct {
        const char* type;
        std::size_t count;
    } cases[] = {{"1", 1}, {"3", 1}, {"4", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const nlohmann::json list = nlohmann::json::parse(activities.at(c.type));
        ASSERT_EQ(list.size(), c.count);
        // The key and the number inside must agree: an activity under "4" has to carry
        // `activityType` 4, so one filed under the wrong type fails.
        for (const nlohmann::json& activity : list)
            EXPECT_EQ(std::to_string(activity.at("activityType").get<int>()), c.type);
    }
}

TEST_F(ZarnetSdkStandInTest, ASampleGiftCodeIsGoodOnceAndThenRefusedWithAnErrorCode) {
    sdk = std::make_shared<ZarnetSdkStandIn>(tempDir + "/codes.json");
    engine::JavaBridge::SetBackend(sdk);
    const auto& codes = sdk->State().redemptionCodes;
    ASSERT_FALSE(codes.empty());
    // The pair is copied on purpose: `codes` refers to the live map, and redeeming removes the
    // entry, which would leave a reference dangling.
    const auto [code, reply] = *codes.begin();
    EXPECT_TRUE(nlohmann::json::parse(reply).is_array()) << "a reply the gift-code screen reads: " << reply;

    const auto redeem = [](const std::string& text) {
        std::optional<Answer> got;
        SDKHelper::Instance().DoRedemptionCode(text, Into(got));
        NextFrame();
        return got.value_or(Answer{false, "no answer"});
    };
    EXPECT_EQ(redeem(code), (Answer{true, reply}));
    // A whole number, so that the screen shows the refusal rather than nothing.
    EXPECT_EQ(redeem(code), (Answer{false, ZarnetSdkStandIn::RedemptionRefusedCode}));
    EXPECT_EQ(redeem("NO-SUCH-CODE"), (Answer{false, ZarnetSdkStandIn::RedemptionRefusedCode}));
    EXPECT_FALSE(sdkstub::ZarnetStandInState::Load(sdk->stateFile()).redemptionCodes.contains(code))
        << "the use is kept across runs";
}

TEST_F(ZarnetSdkStandInTest, AnUnreadableStateFileStartsAfresh) {
    std::string path = tempDir + "/broken.json";
    // An opening brace followed by a bare x is no JSON, so the parse throws and `Load` falls back
    // to a fresh state, with no user yet.
    engine::File::WriteAllBytes(path, {'{', 'x'});
    ZarnetSdkStandIn fresh(path);
    EXPECT_TRUE(fresh.State().userServerId.empty());
    EXPECT_TRUE(Logged("SDK stand-in: unreadable state file"));
}

}  // namespace
