/*
 * Checks the parser on literal text, and the whole install on a config file in a temporary folder
 * or on a loopback server. The fixture redirects the streaming path and creates the "Configs"
 * object; a test writes the file, or leaves it out, runs Install to its end and then inspects the
 * children, the log switch and the captured log lines. The parser test needs no fixture because it
 * touches nothing but the config's map.
 */
#include "framework/ProjectStreamConfig.h"

#include <filesystem>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/FirstLoadHelp.h"
#include "framework/FrameworkConfig.h"
#include "framework/GUITest.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"

namespace {

class ProjectStreamConfigTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
        // The folder is made but no file, so a test that skips WriteStream gets the failed read.
        std::filesystem::create_directories(tempDir + "/packaged/DebugConfig");
        configs = engine::SceneObject::Create("Configs");
        Log::SetEnable(true);  // the switch is process-wide and an earlier test may have cleared it
    }
    void WriteStream(const std::string& text) {
        engine::File::WriteAllBytes(tempDir + "/packaged/DebugConfig/ProjectStreamConfig.bin",
                                    engine::Bytes(text.begin(), text.end()));
    }
    void Install() {
        bool done = false;
        // `done` goes in as a parameter, not a capture: the lambda object is gone after this
        // statement while the coroutine still runs, and captures live in the lambda, whereas
        // parameters are kept in the coroutine's frame.
        GameDriver::Instance()->StartRoutine([](bool& d) -> engine::Routine {
            co_await ProjectStreamConfig::Install();
            d = true;
        }(done));
        ASSERT_TRUE(engine::testing::StepUntil([&] { return done; }));
    }
    engine::Transform* Child(const char* name) { return configs->transform()->Find(name); }
    engine::SceneObject* configs = nullptr;
};

TEST(ProjectStreamConfigParse, LinesAndValues) {
    ProjectStreamConfig::AnalysisData(
        "UpdateResouseVersion:1:2\nshowLog:true\r\nLang:TC\r\nnocolon\nIsGM:yes\nnum: 42 \nnum2:4x\nLang:EN\r\n");
    // The second colon ends the value, so ":2" is dropped.
    EXPECT_EQ(ProjectStreamConfig::GetStreamConfigString("UpdateResouseVersion"), "1");
    EXPECT_TRUE(ProjectStreamConfig::GetStreamConfigBool("showLog"));
    // The later Lang line wins, and the string getter keeps the '\r' that the bool and int getters
    // trim away.
    EXPECT_EQ(ProjectStreamConfig::GetStreamConfigString("Lang"), "EN\r");
    EXPECT_FALSE(ProjectStreamConfig::GetStreamConfigBool("IsGM"));
    EXPECT_EQ(ProjectStreamConfig::GetStreamConfigInt("num"), 42);
    EXPECT_EQ(ProjectStreamConfig::GetStreamConfigInt("num2"), 0);
    EXPECT_EQ(ProjectStreamConfig::StreamConfigDic().count("nocolon"), 0u);

    // The outputs start with values other than the defaults, which proves that the calls overwrite
    // them even when the key is missing or the text does not parse.
    bool b = true;
    int i = 5;
    std::string s = "x";
    EXPECT_TRUE(ProjectStreamConfig::TryeGetStreamConfigBool("IsGM", b));
    EXPECT_FALSE(b);
    EXPECT_FALSE(ProjectStreamConfig::TryeGetStreamConfigInt("missing", i));
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(ProjectStreamConfig::TryeGetStreamConfigString("missing", s));
    EXPECT_EQ(s, "");
    ProjectStreamConfig::AnalysisData("");
    EXPECT_TRUE(ProjectStreamConfig::StreamConfigDic().empty());
}

TEST_F(ProjectStreamConfigTest, AppliesViewerPanelAndLogAndUndoesThemOnRestart) {
    WriteStream("showLog:true\nReporter:true\nIsGM:true\nUpdateResouseVersion:1.0.3\nLang:TC\n");
    Install();
    ASSERT_NE(Child("Reporter"), nullptr);
    // Without the panel, the child count and the undo steps below would not hold, so the test
    // stops after checking the warning.
    if (!ProjectStreamConfig::DeveloperPanelBuilt()) {
        EXPECT_EQ(Child("GM"), nullptr) << "a build without the panel ignores the switch";
        EXPECT_TRUE(Logged("IsGM ignored in a build without the developer panel"));
        return;
    }
    ASSERT_NE(Child("GM"), nullptr);
    EXPECT_NE(Child("GM")->gameObject()->GetComponent<GUITest>(), nullptr);
    EXPECT_TRUE(Log::Enable());
    EXPECT_EQ(ProjectStreamConfig::projectStreamData().UpdateResouseVersion, "1.0.3");
    // The same file again: still two children, so a second install adds no duplicates.
    Install();
    EXPECT_EQ(configs->transform()->childCount(), 2);

    // Switches that turn false must remove what the earlier install created.
    WriteStream("showLog:false\nReporter:false\nIsGM:false\n");
    Install();
    EXPECT_EQ(Child("Reporter"), nullptr);
    EXPECT_EQ(Child("GM"), nullptr);
    EXPECT_FALSE(Log::Enable());
}

// A failed read leaves the map empty, so each switch takes its default of false, the log's
// included.
TEST_F(ProjectStreamConfigTest, NoFileSwitchesEverythingOff) {
    Install();
    EXPECT_FALSE(Log::Enable());
    EXPECT_EQ(configs->transform()->childCount(), 0);
}

// The log used to fall silent with no word of why.
TEST_F(ProjectStreamConfigTest, AnUnreadableConfigWarnsBeforeTheLogGoesOff) {
    Install();
    EXPECT_TRUE(Logged("ProjectStreamConfig: DebugConfig/ProjectStreamConfig.bin could not be read"));
    EXPECT_TRUE(Logged("every further log line is switched off"));

    // A readable file that switches the log off says nothing.
    Log::SetEnable(true);
    WriteStream("showLog:false\n");
    // The first install's warning is still among the captured lines, so the count before and after
    // is compared instead of looking for none.
    const std::size_t before = LinesWith("could not be read").size();
    Install();
    EXPECT_FALSE(Log::Enable());
    EXPECT_EQ(LinesWith("could not be read").size(), before);
}

TEST_F(ProjectStreamConfigTest, NetworkFetchedConfigNeverOpensThePanel) {
    engine::testing::LoopbackServer server;
    server.Serve("/remote/DebugConfig/ProjectStreamConfig.bin", "showLog:true\nReporter:true\nIsGM:true\n");
    auto config = std::make_shared<NuvoFramework::FrameworkConfig>();
    // With this set, the stream address is built from RemoteUrlConfig instead of the packaged
    // folder.
    config->UseRemotePersistantPath = true;
    config->RemoteUrlConfig = server.base() + "/remote";
    NuvoFramework::FrameworkConfig::SetInstance(config);
    Install();
    // The map still holds the fetched text; the switches are cleared in the record, which is what
    // the scene is built from.
    EXPECT_TRUE(ProjectStreamConfig::GetStreamConfigBool("IsGM"));
    EXPECT_EQ(Child("GM"), nullptr);
    EXPECT_EQ(Child("Reporter"), nullptr);
    EXPECT_TRUE(Logged("IsGM and Reporter ignored in a stream config fetched from " + server.base()));
}

TEST_F(ProjectStreamConfigTest, StreamAddressKeepsBlanks) {
    engine::Application::SetStreamingAssetsPath("/data/my folder");
    EXPECT_EQ(FirstLoadHelp::GetStreamAssetPath(ProjectStreamConfig::FilePath),
              "file:///data/my folder/DebugConfig/ProjectStreamConfig.bin");
    auto config = std::make_shared<NuvoFramework::FrameworkConfig>();
    config->UseRemotePersistantPath = true;
    config->RemoteUrlConfig = "http://host/my dir";
    NuvoFramework::FrameworkConfig::SetInstance(config);
    EXPECT_EQ(FirstLoadHelp::GetStreamAssetPath("a b.bin"), "http://host/my dir/a b.bin");
}

}  // namespace
