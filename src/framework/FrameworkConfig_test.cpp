/*
 * Runs the loading of FrameworkConfig as a real routine on the GameDriver and checks the record
 * left in force. Load steps the engine until the routine ends, and UsePackagedRoot points the
 * packaged folder at a temporary directory, so a test decides which file is found. The last test
 * covers the debug-setting rule and needs no engine.
 */
#include "framework/FrameworkConfig.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/FrameworkConfigFile.h"
#include "framework/GameDriver.h"

namespace NuvoFramework {
namespace {

class FrameworkConfigTest : public engine::testing::EngineTest {
protected:
    void Load() {
        bool done = false;
        // done is passed as a parameter, not captured: the coroutine keeps its parameters, while
        // captures would die with the temporary lambda. The wait below keeps done alive until the
        // routine has set it.
        GameDriver::Instance()->StartRoutine([](bool& d) -> engine::Routine {
            co_await FrameworkConfig::Install();
            d = true;
        }(done));
        ASSERT_TRUE(engine::testing::StepUntil([&] { return done; }));
    }
    void UsePackagedRoot() {
        // Only the folder is created; a test that wants a file writes it itself.
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
        std::filesystem::create_directories(tempDir + "/packaged/FrameworkConfig");
    }
};

TEST_F(FrameworkConfigTest, NoFileGivesTheDefaults) {
    UsePackagedRoot();
    Load();
    const FrameworkConfig& c = FrameworkConfig::Instance();
    EXPECT_EQ(c.TargetFrameRate, 30);
    EXPECT_EQ(c.vSyncCount, 0);
    EXPECT_EQ(c.resLoadType, ResLoadType::Resource);
    EXPECT_EQ(c.scriptEnvironment, RunEnvironment::Compiled);
    EXPECT_EQ(c.ABFolderName, "ABPackages");
    EXPECT_EQ(c.OPENID, "open");
    EXPECT_EQ(c.CLOSEID, "close");
    EXPECT_EQ(c.UI_LOW_FRAMERATE, 24);
    EXPECT_FLOAT_EQ(c.TouchStationaryTime, 0.5f);
    EXPECT_TRUE(c.useSpawnConfig);
    EXPECT_FALSE(c.UsePersistantPath || c.UseRemotePersistantPath || c.useZIP || c.ForceUpdatePersistant);
}

TEST_F(FrameworkConfigTest, PackagedSampleAndBrokenFile) {
    Load();  // the sample data's file
    EXPECT_EQ(FrameworkConfig::Instance().resLoadType, ResLoadType::Resource);
    EXPECT_FALSE(FrameworkConfig::Instance().UseRemotePersistantPath);

    UsePackagedRoot();
    // The first load left a record, and a failed load would keep it. Clearing it makes the
    // defaults below come from this load.
    FrameworkConfig::SetInstance(nullptr);
    // Five bytes, one short of the header, so decoding fails and the error line names the path.
    engine::File::WriteAllBytes(tempDir + "/packaged/FrameworkConfig/FrameworkConfig.bin", {'H', 'D', 'F', 'C', 1});
    Load();
    EXPECT_TRUE(Logged("FrameworkConfig: cannot read " + tempDir + "/packaged/FrameworkConfig/FrameworkConfig.bin"));
    EXPECT_EQ(FrameworkConfig::Instance().TargetFrameRate, 30);
}

TEST(FrameworkConfigRules, CheckPropChangeListsDebugSettings) {
    FrameworkConfig c;
    c.CheckPropChange();
    EXPECT_EQ(c.DEBUG_Info, "开启中的调试设置>>\n");
    EXPECT_TRUE(c.IsNotDebug);
    c.ForceUpdatePersistant = true;
    // The second call must rebuild the text, not add to the first.
    c.CheckPropChange();
    EXPECT_EQ(c.DEBUG_Info, "开启中的调试设置>>\nForceUpdatePersistant\n");
    EXPECT_FALSE(c.IsNotDebug);
}

}  // namespace
}  // namespace NuvoFramework
