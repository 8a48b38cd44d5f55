/*
 * Checks the Java traffic of the vibration manager and of the Android asset helper through a
 * recorder that stands in for the plug-ins. Answers and failures are set up first, then the
 * recorded calls, arguments and releases are compared.
 */
#include "framework/VibrateManager.h"

#include "engine/platform/JavaBridge.h"
#include "engine/testing/EngineTest.h"
#include "framework/Log.h"
#include "framework/NuvoFrameworkAndroidPlugin.h"

namespace {

using engine::JavaRecorder;

class VibrateManagerTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Logging has to be on for the Logged check to find the message.
        Log::SetEnable(true);
    }
};

TEST_F(VibrateManagerTest, StrengthsSendTheirPatternOnce) {
    const std::tuple<VibrateState, const char*, std::int64_t> cases[] = {
        {VibrateState::Softly, "Softly", 10}, {VibrateState::Interval, "Interval", 100}, {VibrateState::Acute, "Acute", 300}};
    for (auto [state, name, ms] : cases) {
        // Starts each strength with an empty record, so the counts below belong to one Shake.
        engine::JavaBridge::Reset();
        VibrateManager::Instance().Shake(state);
        EXPECT_TRUE(Logged(std::string("[设置]->震动 ") + name));
        const auto& calls = JavaRecorder::Calls();
        // One call fetches the plug-in object and one sends the pattern; stopping here protects
        // the indexing below.
        ASSERT_EQ(calls.size(), 2u) << name;
        EXPECT_EQ(calls[0].className, VibrateManager::PluginClass);
        EXPECT_EQ(calls[0].method, "GetInstans");
        EXPECT_TRUE(calls[0].args.empty());
        EXPECT_EQ(calls[1].method, "EngineCallShake");
        EXPECT_EQ(std::get<std::vector<std::int64_t>>(calls[1].args[0]), (std::vector<std::int64_t>{0, ms}));
        EXPECT_EQ(std::get<int>(calls[1].args[1]), -1);
        EXPECT_EQ(JavaRecorder::ReleasedObjects().size(), 1u) << name;
    }
}

TEST_F(VibrateManagerTest, PluginFailureReachesTheCallerAfterTheRelease) {
    // The failure comes on the second call, when the object is already held, so the release during
    // unwinding is what gets tested.
    JavaRecorder::Throw(VibrateManager::PluginClass, "EngineCallShake", "no vibrator");
    EXPECT_THROW(VibrateManager::Instance().Shake(VibrateState::Softly), engine::JavaException);
    EXPECT_EQ(JavaRecorder::ReleasedObjects().size(), 1u);
    EXPECT_EQ(JavaRecorder::ReleasedClasses().size(), 1u);
}

TEST_F(VibrateManagerTest, AndroidHelperReadsThroughTheBridge) {
    const char* helper = NuvoFrameworkAndroidPlugin::HelperClass;
    JavaRecorder::Answer(helper, "isAssetExists", true);
    JavaRecorder::Answer(helper, "getAssetString", std::string("text"));
    JavaRecorder::Answer(helper, "getAssetBytes", std::vector<std::uint8_t>{1, 2});
    EXPECT_TRUE(NuvoFrameworkAndroidPlugin::IsAssetExists("csv/a.csv"));
    EXPECT_EQ(NuvoFrameworkAndroidPlugin::GetAssetString("csv/a.csv"), "text");
    EXPECT_EQ(NuvoFrameworkAndroidPlugin::GetAssetBytes("csv/a.csv"), (std::vector<std::uint8_t>{1, 2}));
    // Every helper method must pass the path on unchanged as its first argument.
    for (auto& call : JavaRecorder::Calls()) EXPECT_EQ(std::get<std::string>(call.args.at(0)), "csv/a.csv");
    // Three helper calls, each releasing one class reference.
    EXPECT_EQ(JavaRecorder::ReleasedClasses().size(), 3u);
}

}  // namespace
