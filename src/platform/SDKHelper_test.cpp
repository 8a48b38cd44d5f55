/*
 * Tests the facade's install, reinstall and default answers against the real hubs and adapters,
 * with the Java side recorded. Install handlers added by a test run beside the adapters' own,
 * which lets a test note the order of the hubs, hold back a report or remove adapters midway. The
 * static initeSdkNum counts down from five as hubs report, and the end callback may run only when
 * it reaches zero. Tests step frames by hand to separate what happens at once from what needs a
 * later frame.
 */
#include "platform/SDKHelper.h"

#include "engine/platform/JavaBridge.h"
#include "engine/testing/EngineTest.h"
#include "framework/GameDriver.h"
#include "platform/AdapterIapZarnet.h"
#include "platform/EngineBridgeACZarnet.h"
#include "platform/SdkADManager.h"
#include "platform/SdkOtherManager.h"
#include "platform/SdkStatisticManager.h"
#include "platform/SdkTestSupport.h"

namespace {

using sdktest::JavaCallsOf;
using sdktest::NextFrame;

class SDKHelperTest : public engine::testing::EngineTest {
protected:
    void StartInstall() {
        GameDriver::Instance()->StartRoutine(SDKHelper::Instance().Install([this] { ++ended; }));
    }
    // Counts the end callbacks, so a missing call and a repeated one both show.
    int ended = 0;
};

TEST_F(SDKHelperTest, InstallsTheAccountHubFirstAndWaitsForEveryReport) {
    std::vector<std::string> order;
    SdkBoolCallBack iapReport;
    // The account stage is the right moment to remove the purchase adapter: Install has registered
    // the adapters by then, but the purchase hub is not installed yet.
    SdkAccountManager::Instance().InstallEventHandler.Add([&order](SdkBoolCallBack) {
        order.push_back("account");
        // The purchase adapter steps aside: its hub reports only when the test says so.
        AdapterIapZarnet::Instance().UnRegister();
    });
    // The advert, statistics and other-services adapters report for their hubs.
    SdkADManager::Instance().InstallEventHandler.Add([&order](SdkBoolCallBack) { order.push_back("ad"); });
    SdkStatisticManager::Instance().InstallEventHandler.Add([&order](SdkBoolCallBack) { order.push_back("stat"); });
    SdkIapManager::Instance().InstallEventHandler.Add([&](SdkBoolCallBack cb) {
        order.push_back("iap");
        // The report is kept instead of called, which holds the whole install open until the test
        // fires it.
        iapReport = cb;
    });
    SdkOtherManager::Instance().InstallEventHandler.Add([&order](SdkBoolCallBack) { order.push_back("other"); });

    StartInstall();
    EXPECT_EQ(order, (std::vector<std::string>{"account", "ad", "stat", "iap", "other"}));
    // The account adapter reported at once; the purchase hub has not yet.
    EXPECT_TRUE(Logged(">>IniteSdkEnd:isIniteOkTrueiniteSdkNum:4"));
    EXPECT_TRUE(EngineBridgeACZarnet::s_obj);
    // Two frames pass to show that the routine really waits and does not end by itself.
    NextFrame();
    NextFrame();
    EXPECT_EQ(ended, 0);
    // Four of the five hubs have reported, so 5 - 4 = 1 is left for the purchase hub.
    EXPECT_EQ(SDKHelper::initeSdkNum, 1);

    iapReport(false);  // a failed report counts like a good one
    EXPECT_TRUE(Logged(">>IniteSdkEnd:isIniteOkFalseiniteSdkNum:0"));
    // The report only changes the counter; the waiting routine needs a frame to notice it and go
    // on.
    NextFrame();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(Logged("Sdk预加载广告------"));
}

// No frame is stepped here: when nothing is left to wait for, the routine runs to its end inside
// StartRoutine.
TEST_F(SDKHelperTest, InstallCompletesAtOnceWhenEveryAdapterReportsAtOnce) {
    StartInstall();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(SDKHelper::initeSdkNum, 0);
    EXPECT_EQ(LinesWith(">>IniteSdkEnd:isIniteOkTrue").size(), 5u);
}

// A build without the maker's services: once the account stage is through with every
// adapter gone, the four hubs' installs answer true at once and the install ends.
TEST_F(SDKHelperTest, InstallCompletesWithNoAdapterRegistered) {
    std::size_t javaCalls = 0;
    SdkAccountManager::Instance().InstallEventHandler.Add([&javaCalls](SdkBoolCallBack cb) {
        // The unary plus turns each lambda into a plain function pointer, which gives the list the
        // one element type that the loop needs.
        for (auto unregister : {+[] { SdkAccountManager::Instance().UnRegister(); },
                                +[] { SdkADManager::Instance().UnRegister(); },
                                +[] { SdkStatisticManager::Instance().UnRegister(); },
                                +[] { SdkIapManager::Instance().UnRegister(); },
                                +[] { SdkOtherManager::Instance().UnRegister(); }})
            unregister();
        // The baseline is taken after the adapters are gone, so calls made while they were still
        // bound do not count against the later comparison.
        javaCalls = engine::JavaRecorder::Calls().size();
    });
    StartInstall();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(SDKHelper::initeSdkNum, 0);
    EXPECT_EQ(LinesWith(">>IniteSdkEnd:isIniteOkTrue").size(), 5u);
    EXPECT_EQ(engine::JavaRecorder::Calls().size(), javaCalls)
        << "with the adapters gone nothing reaches the Java side, not even the advert preload";

    bool answered = false;
    // Clear also drops the handler added above, so the slot is truly empty for the direct Install
    // below.
    SdkAccountManager::Instance().InstallEventHandler.Clear();
    SdkAccountManager::Instance().Install([&answered](bool ok) { answered = ok; });
    EXPECT_TRUE(answered) << "an empty account slot answers true at once too";
}

TEST_F(SDKHelperTest, ReinstallAfterUninstallStartsAfreshWithOneBindingPerSlot) {
    StartInstall();
    // The switch is set on purpose, so that the check after the second install proves it was
    // reset.
    SDKHelper::Instance().isJumpAD = true;
    SDKHelper::Instance().UnInstall();
    NextFrame();
    EXPECT_FALSE(EngineBridgeACZarnet::s_obj);
    EXPECT_EQ(SdkAccountManager::Instance().LoginNewHandler.Count(), 0u);

    StartInstall();
    EXPECT_EQ(ended, 2);
    EXPECT_FALSE(SDKHelper::Instance().isJumpAD);
    // One such line per install shows that the countdown started again from five and did not carry
    // on from the first run.
    EXPECT_EQ(LinesWith("initeSdkNum:4").size(), 2u);
    SdkAccountManager& hub = SdkAccountManager::Instance();
    // A binding left over from the first install would make a count 2, and the login below would
    // then reach Java twice.
    for (std::size_t n : {hub.InstallEventHandler.Count(), hub.UnInstallEventHandler.Count(),
                          hub.RealNameHandler.Count(), hub.LoginHandler.Count(), hub.LoginNewHandler.Count(),
                          hub.BindAccountHandler.Count(), hub.GetCloudSaveHandler.Count(),
                          hub.SetCloudSaveHandler.Count(), hub.DeleteCloudSaveHandler.Count(),
                          hub.SwitchAccountHandler.Count(), hub.IsVisitorHandler.Count(),
                          hub.QueryAccountInfoHandler.Count()})
        EXPECT_EQ(n, 1u);
    SDKHelper::Instance().Login([](bool, const std::string&) {});
    EXPECT_EQ(JavaCallsOf("login"), 1);
}

// No install runs in this test, so the slots hold no adapter and what is seen is the hubs' own
// behaviour.
TEST_F(SDKHelperTest, EmptySlotsAnswerAsTheirDefaults) {
    SdkADManager::Instance().UseAds = false;
    std::vector<std::string> answers;
    auto record = [&answers](const char* name) {
        return [&answers, name](bool ok) { answers.push_back(std::string(name) + (ok ? ":true" : ":false")); };
    };
    // A registered advert handler must not be reached while adverts are off.
    int reached = 0;
    SdkADManager::Instance().ShowRewardedHandler.Add(
        [&reached](SdkBoolCallBack, std::string, std::string) { ++reached; });
    SdkADManager::Instance().ShowRewarded(record("rewarded"), "3", "");
    SdkADManager::Instance().ShowBanner(record("banner"));
    SdkADManager::Instance().ShowInterstitial(record("interstitial"));
    EXPECT_EQ(reached, 0);

    SDKHelper::Instance().GetActivity("3", "u", [&answers](bool ok, const std::string& text) {
        answers.push_back(std::string("activity:") + (ok ? "true" : "false") + "/" + text);
    });
    // An empty login slot gives no answer at all, which is why "login" is absent from the expected
    // list.
    SDKHelper::Instance().Login([&answers](bool, const std::string&) { answers.push_back("login"); });
    std::vector<std::string> recharge;
    bool started = false;
    SDKHelper::Instance().Recharge(
        7, [&recharge](int id, bool ok) { recharge.push_back(std::to_string(id) + (ok ? ":true" : ":false")); },
        [&started] { started = true; });
    EXPECT_EQ(recharge, std::vector<std::string>{"7:true"});
    // The start callback is passed in but must stay uncalled, since Recharge reports success
    // directly.
    EXPECT_FALSE(started);
    NextFrame();
    EXPECT_EQ(answers, (std::vector<std::string>{"rewarded:true", "banner:true", "interstitial:true",
                                                 "activity:false/"}));
    EXPECT_TRUE(engine::JavaRecorder::Calls().empty());
}

}  // namespace
