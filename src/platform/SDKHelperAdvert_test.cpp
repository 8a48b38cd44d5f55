/*
 * Drives LookVideo through the advert hub and its adapter with the Java side replaced by a
 * recorder, and checks the exact order of what the player would notice. The hooks and the answer
 * callback write into one shared list, so a single comparison covers mask, answer, count or toast.
 * Outcomes come from the Java answer, a delivered receiver message or the adapter's timeout. After
 * each request the music must be running again.
 */
#include <optional>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ReceiverMessages.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/AudioManager.h"
#include "platform/AdapterADZarnet.h"
#include "platform/AdvertHooks.h"
#include "platform/AndroidBridgeAdZarnet.h"
#include "platform/SDKHelper.h"
#include "platform/SdkADManager.h"
#include "platform/SdkTestSupport.h"

namespace {

using sdktest::JavaCallsOf;

// Records what the layers above were asked, and the music's state at each answer.
class LookVideoTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AdvertHooks& hooks = AdvertHooks::Instance();
        hooks.ShowClickMask = [this] { events.push_back("mask"); };
        hooks.CloseClickMask = [this] { events.push_back("unmask"); };
        hooks.Toast = [this](int id) { events.push_back("toast " + std::to_string(id)); };
        hooks.CountLookAD = [this](int placement) { events.push_back("LookAD " + std::to_string(placement)); };
        AudioManager* audio = AudioManager::Instance();
        engine::AudioClip* clip = engine::AssetStore::Adopt(std::make_unique<engine::AudioClip>("bg", 5.0f));
        // Every requested name yields the same five second clip, so PlayBGM needs no asset and
        // there is a music channel whose pause can be observed.
        audio->LoadResourceFunc = [clip](const std::string&) { return clip; };
        audio->Install();
        audio->PlayBGM("bg");
        SdkADManager::Instance().Register();
        SdkADManager::Instance().Install(nullptr);
        // An accepted showAd leaves the request open, so a test decides itself how and when it
        // ends.
        engine::JavaRecorder::Answer(AndroidBridgeAdZarnet::className, "showAd", true);
    }
    void Look(AD_Placement placement) {
        SDKHelper::Instance().LookVideo(
            [this](bool ok) {
                answer = ok;
                // The suffix captures the pause state at the moment of the answer, which a check
                // after Look could not see because LookEnd has resumed the music by then.
                events.push_back(std::string(ok ? "true" : "false") +
                                 (AudioManager::Instance()->MusicChannel()->isPaused() ? " paused" : ""));
            },
            placement);
    }
    static void AdapterTimeout(double s) { AdapterADZarnet::rewardedTimeoutSeconds = s; }
    static bool MusicPaused() { return AudioManager::Instance()->MusicChannel()->isPaused(); }

    std::vector<std::string> events;
    // Empty means no answer yet, which a plain bool could not tell from a false answer.
    std::optional<bool> answer;
};

TEST_F(LookVideoTest, AnsweredAtOnceWithoutAnAdvert) {
    struct Case {
        const char* name;
        bool jump;
        std::vector<std::string> expected;
    };
    // The skip switch ends before the music is paused and so gives "true", while the hub with
    // adverts off answers from inside ShowRewarded, after PauseBGM, and gives "true paused".
    for (const Case& c : {Case{"skip switch", true, {"mask", "unmask", "true", "LookAD 3"}},
                          Case{"adverts off", false, {"mask", "unmask", "true paused", "LookAD 3"}}}) {
        SCOPED_TRACE(c.name);
        events.clear();
        SDKHelper::Instance().isJumpAD = c.jump;
        // Adverts stay on in the skip case, so there the switch alone keeps showAd from being
        // called.
        SdkADManager::Instance().UseAds = c.jump;
        Look(AD_Placement::ActiveTask);
        EXPECT_EQ(events, c.expected);
        EXPECT_FALSE(MusicPaused());
    }
    EXPECT_EQ(JavaCallsOf("showAd"), 0);
}

TEST_F(LookVideoTest, TheAdvertKeepsMaskAndMusicUntilItsOutcome) {
    Look(AD_Placement::LookVideoBuySweeps);
    ASSERT_EQ(JavaCallsOf("showAd"), 1);
    EXPECT_EQ(engine::JavaRecorder::Calls().back().args, (std::vector<engine::JavaValue>{std::string("45")}));
    EXPECT_EQ(events, (std::vector<std::string>{"mask"}));
    EXPECT_TRUE(MusicPaused());
    engine::ReceiverMessages::Deliver("EngineBridgeAdZarnet", "OnAdHiddenSuccess", "45");
    EXPECT_EQ(events, (std::vector<std::string>{"mask", "unmask", "true paused", "LookAD 45"}));
    EXPECT_FALSE(MusicPaused());
}

// Whatever goes wrong, the mask comes down, the music comes back and the player is told.
TEST_F(LookVideoTest, EveryFailureEndsTheRequest) {
    const std::vector<std::string> failed{"mask", "unmask", "false paused", "toast 56"};
    auto check = [&](const char* name, const std::function<void()>& finish) {
        SCOPED_TRACE(name);
        events.clear();
        answer.reset();
        Look(AD_Placement::RefreshShopGoods);
        // Cases without a finish step must already have failed when Look returns, since no frame
        // is stepped for them.
        if (finish) finish();
        EXPECT_EQ(events, failed);
        EXPECT_FALSE(MusicPaused());
    };
    check("closed early", [] { engine::ReceiverMessages::Deliver("EngineBridgeAdZarnet", "OnAdHiddenFail", "5"); });
    engine::JavaRecorder::Answer(AndroidBridgeAdZarnet::className, "showAd", false);
    check("declined", nullptr);
    engine::JavaRecorder::Throw(AndroidBridgeAdZarnet::className, "showAd", "java.lang.IllegalStateException");
    check("java error", nullptr);
    // Acceptance is restored so that the next request stays open and only the timeout can end it.
    engine::JavaRecorder::Answer(AndroidBridgeAdZarnet::className, "showAd", true);
    AdapterTimeout(0.05);
    check("no outcome", [this] { EXPECT_TRUE(engine::testing::StepUntil([this] { return answer.has_value(); })); });
    // The timeout is a static of the adapter and would otherwise stay at 0.05 seconds beyond this
    // case.
    AdapterTimeout(180);
    // This case comes last because the earlier ones need the adapter in the rewarded slot.
    SdkADManager::Instance().UnRegister();
    check("no adapter", nullptr);
}

}  // namespace
