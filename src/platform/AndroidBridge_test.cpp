/*
 * Checks the Java bridge and its SDK wrappers against a recorder that stands in for Java:
 * arguments, typed results, release of class handles and log lines. The last test leaves Java and
 * follows the scene object that listens for SDK messages through creation, destruction and
 * re-creation.
 */
#include "platform/AndroidBridge.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/testing/EngineTest.h"
#include "platform/AndroidBridgeACZarnet.h"
#include "platform/AndroidBridgeAdZarnet.h"
#include "platform/AndroidBridgeIapZarnet.h"
#include "platform/AndroidBridgeOtherZarnet.h"
#include "platform/AndroidBridgeStatZarnet.h"
#include "platform/EngineBridgeACZarnet.h"
#include "platform/SdkTestSupport.h"

#include <functional>
#include <utility>

namespace {

using engine::JavaRecorder;

class AndroidBridgeTest : public engine::testing::EngineTest {
protected:
    static int RootsNamed(const std::string& name) {
        int n = 0;
        // Looks through all loaded scenes, so a duplicate listener is found in whichever scene it
        // sits. Each comparison adds 0 or 1.
        for (engine::Scene* s : engine::World::Get().LoadedScenes())
            for (engine::Transform* r : s->roots) n += r->gameObject()->name() == name;
        return n;
    }
};

TEST_F(AndroidBridgeTest, ReleasesTheClassBeforeAJavaErrorReachesTheCaller) {
    JavaRecorder::Throw(AndroidBridgeACZarnet::className, "login", "java.lang.IllegalStateException");
    std::vector<std::string> releasedWhenCaught;
    try {
        AndroidBridgeACZarnet::Login();
        ADD_FAILURE() << "the Java error was swallowed";
    } catch (const engine::JavaException& e) {
        // The list is copied inside the handler, which proves the release came before the
        // exception arrived and not at some later point.
        releasedWhenCaught = JavaRecorder::ReleasedClasses();
        EXPECT_STREQ(e.what(), "java.lang.IllegalStateException");
    }
    EXPECT_EQ(releasedWhenCaught, std::vector<std::string>{AndroidBridgeACZarnet::className});
}

TEST_F(AndroidBridgeTest, CallsCarryTheirArgumentsAndTypedResults) {
    // The recorder is told to answer true, so the result shows that a boolean travels back through
    // the typed call.
    JavaRecorder::Answer(AndroidBridgeAdZarnet::className, "showAd", true);
    EXPECT_TRUE(AndroidBridgeAdZarnet::ShowAd("3"));
    AndroidBridgeACZarnet::SetCloudSave(12, "{}");
    AndroidBridgeStatZarnet::TrackEventAdjust("tok123", 1.5);
    const auto& calls = JavaRecorder::Calls();
    // An assertion that stops the test, because the lines below index into the calls.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].method, "setCloudSave");
    // The number must arrive as an int and the save as a string, in this order.
    EXPECT_EQ(calls[1].args, (std::vector<engine::JavaValue>{12, std::string("{}")}));
    EXPECT_EQ(calls[2].method, "trackCustomEvent");
    EXPECT_EQ(calls[2].args, (std::vector<engine::JavaValue>{std::string("tok123"), 1.5}));
    // Every call opened and released its own handle; the attribution token stays out of the log.
    EXPECT_EQ(JavaRecorder::ReleasedClasses().size(), 3u);
    EXPECT_TRUE(Logged("[AndroidBridgeAdZarnet]ShowAd: 3"));
    EXPECT_FALSE(Logged("tok123"));
}

TEST_F(AndroidBridgeTest, EachBridgeLogsItsNameInBracketsRightBeforeTheOperation) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[] { AndroidBridgeACZarnet::Login(); }, "[AndroidBridgeACZarnet]Login"},
        {[] { AndroidBridgeAdZarnet::ShowAd("5"); }, "[AndroidBridgeAdZarnet]ShowAd: 5"},
        {[] { AndroidBridgeIapZarnet::GetUnCompleteOrders(); }, "[AndroidBridgeIapZarnet]GetUnCompleteOrders"},
        {[] { AndroidBridgeOtherZarnet::Rate(); }, "[AndroidBridgeOtherZarnet]Rate"},
        {[] { AndroidBridgeStatZarnet::SetGameInfo("{}"); }, "[AndroidBridgeStatZarnet]SetGameInfo: {}"},
    };
    for (const auto& [call, line] : cases) {
        call();
        EXPECT_TRUE(Logged(line)) << line;
    }
    // Searches the lines of all five bridges at once.
    EXPECT_FALSE(Logged("Zarnet] ")) << "no blank after the bracket";
}

TEST_F(AndroidBridgeTest, ListenerObjectLifeCycle) {
    EngineBridgeACZarnet::CreateListener();
    engine::Ref<engine::SceneObject> first = EngineBridgeACZarnet::s_obj;
    // The second call must keep the existing object. The frame after it lets pending scene work
    // finish before the roots are counted.
    EngineBridgeACZarnet::CreateListener();
    sdktest::NextFrame();
    EXPECT_EQ(RootsNamed("EngineBridgeACZarnet"), 1);
    EXPECT_EQ(EngineBridgeACZarnet::s_obj, first);

    EngineBridgeACZarnet::DestroyListener();
    // The static reference is empty at once, without waiting for a frame.
    EXPECT_FALSE(EngineBridgeACZarnet::s_obj);
    // Created in the same frame as the destruction, so the new object must not be mistaken for the
    // old one or go down with it.
    EngineBridgeACZarnet::CreateListener();
    sdktest::NextFrame();
    // The old reference reads as empty once the frame has passed, while the static one points to
    // the new object.
    EXPECT_FALSE(first);
    ASSERT_TRUE(EngineBridgeACZarnet::s_obj);
    EXPECT_EQ(EngineBridgeACZarnet::s_obj->name(), "EngineBridgeACZarnet");
}

}  // namespace
