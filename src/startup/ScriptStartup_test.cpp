/*
 * Launches the game with a script assembly placed among the packaged files and follows the screen
 * that the script opens. SetUp writes the assembly into a packaged copy whose config selects
 * interpreted scripts, which has to be done before the test calls Launch. The outcome is read from
 * console lines and from the screens showing.
 */
#include <gtest/gtest.h>

#include "startup/StartupTestKit.h"

namespace {

constexpr const char* DemoScreen = "Prefabs/UI/UIHotfixDemo";

// The sample script assembly run by the interpreter from the packaged files.
class ScriptStartupTest : public startup_test::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        const std::string packaged = PackagedCopy([](NuvoFramework::FrameworkConfig& c) {
            c.scriptEnvironment = NuvoFramework::RunEnvironment::Interpreted;
        });
        std::filesystem::create_directories(packaged + "/ScriptHot");
        ASSERT_TRUE(engine::File::WriteAllBytes(packaged + "/ScriptHot/LHotfixProject.dll",
                                                *engine::File::ReadAllBytes(HD_SCRIPT_ASSEMBLY)));
    }
};

TEST_F(ScriptStartupTest, TheSampleScriptShowsItsScreenAtStartUpAndClosesItOnItsTimer) {
    Launch();
    EXPECT_TRUE(Logged("《《《 --- HotFix version v1.0.0 --- 》》》"));
    EXPECT_TRUE(Logged("UIHotfixDemo OnShow HotFix")) << "the start-up event reached the script, its arguments the screen";
    EXPECT_TRUE(Showing(DemoScreen));
    EXPECT_TRUE(Showing("Prefabs/UI/Tutorial/Canvas_TutorialOpen")) << "beside the game's own first screen";

    // 45 frames of 1/30 s make 1.5 s and the second batch brings it to 3 s, so the script's timer
    // has to run out between those two points.
    engine::Loop::StepFrames(45, 1.0 / 30);
    EXPECT_TRUE(Showing(DemoScreen));
    EXPECT_FALSE(Logged("HotFix demo closed"));
    engine::Loop::StepFrames(45, 1.0 / 30);
    EXPECT_FALSE(Showing(DemoScreen));
    EXPECT_EQ(LinesWith("HotFix demo closed: UIHotfixDemo").size(), 1u) << "the screen's close came back over the bus";
}

}  // namespace
