/*
 * Checks the compiled environment through what it leaves behind: console lines, the spawn counter
 * and the sound defaults of the controls. The fixture installs the log and the counter before each
 * test, and the tests then drive CompiledScriptCall or call the entry class directly.
 */
#include "resources/script/CompiledScriptCall.h"

#include <gtest/gtest.h>

#include "engine/assets/AudioClip.h"
#include "engine/core/SceneObject.h"
#include "engine/script/TypeRegistry.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/ControlSoundDefaults.h"
#include "framework/AudioManager.h"
#include "resources/RsLoadManager.h"
#include "resources/script/HotfixEntry.h"
#include "resources/script/ExtendSpawnPool.h"
#include "resources/script/InterpreterScriptCall.h"
#include "resources/script/ScriptTestSupport.h"

namespace {

using NuvoFramework::RunEnvironment;

int g_spawnCalls = 0;

class CompiledScriptCallTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::Install();
        script_test::CountSpawnReflection(g_spawnCalls);
    }
    // Searches for the text in its yellow form, so the colour is checked along with the count.
    std::size_t PreStartLines() const { return LinesWith(script_test::Yellow(">>>>执行预加载或初始化")).size(); }
};

TEST_F(CompiledScriptCallTest, LoadEndsAtOnceWithoutAnInterpreter) {
    script_test::Config(RunEnvironment::Compiled);
    CompiledScriptCall call;
    // Load has nothing to wait for, so the routine is already over when StartRoutine returns.
    auto h = GameDriver::Instance()->StartRoutine(call.Load());
    EXPECT_FALSE(engine::Routines::IsRunning(h));
    EXPECT_EQ(InterpreterScriptCall::Domain(), nullptr);
}

TEST_F(CompiledScriptCallTest, PreStartLogsInYellowAndLeavesThePoolAlone) {
    script_test::Config(RunEnvironment::Compiled);
    // A pool component is put in the scene so that a count of zero means it was left alone, not
    // that there was none.
    engine::SceneObject::Create("PoolConfig")->AddComponent<ExtendSpawnPool>();
    CompiledScriptCall call;
    call.PreStartRun();
    EXPECT_EQ(PreStartLines(), 1u);
    EXPECT_EQ(g_spawnCalls, 0);
}

// With 0 explicit calls the first StartRun does the pre-start itself, giving 1 line. With 1 call
// the flag is already set, again 1 line. With 2 calls both run, because PreStartRun does not check
// the flag, giving 2.
TEST_F(CompiledScriptCallTest, PreStartRunsOnceBeforeStartUnlessAskedAgain) {
    script_test::Config(RunEnvironment::Compiled);
    struct Case {
        int preStartCalls;
        std::size_t expectedPreStartLines;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 2}}) {
        // Without the reset, lines would add up across cases and the second would count 2 instead
        // of 1.
        engine::Console::Reset();
        // A new object for each case, since the pre-start flag belongs to the object.
        CompiledScriptCall call;
        for (int i = 0; i < c.preStartCalls; ++i) call.PreStartRun();
        call.StartRun();
        // The second start shows that pre-start is not repeated.
        call.StartRun();
        EXPECT_EQ(PreStartLines(), c.expectedPreStartLines) << c.preStartCalls;
        const auto lines = engine::Console::Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().text, script_test::Yellow("《《《 --- Compiled version v1.0.0 --- 》》》"));
        // The pre-start line comes before the first version line.
        EXPECT_NE(lines.front().text.find(">>>>执行预加载或初始化"), std::string::npos);
    }
}

TEST_F(CompiledScriptCallTest, StartSetsTheClickSoundOfTheControlsAndNamesTheEnvironment) {
    using engine::ControlSoundDefaults;
    script_test::Config(RunEnvironment::Interpreted);
    ASSERT_TRUE(script_test::Run(RsLoadManager::Instance().Install()));
    AudioManager::Instance()->Install();
    // Any value other than 100 would do; it proves that Start writes the volume.
    ControlSoundDefaults::DefaultVolume = 7;
    // Called directly, not through CompiledScriptCall, under the Interpreted setting; the version
    // line expected at the end therefore says "HotFix" and not "Compiled".
    LHotfixProject::HotfixEntry::Start();

    EXPECT_EQ(ControlSoundDefaults::DefaultVolume, 100);
    EXPECT_EQ(ControlSoundDefaults::DefaultAudioClipPath, "button");
    engine::AudioClip* clip = ControlSoundDefaults::DefaultAudioClip();
    ASSERT_NE(clip, nullptr);
    // Compares pointers: the default path "button" must lead to the very clip that the loader
    // returns for "Audios/button".
    EXPECT_EQ(clip, RsLoadManager::Instance().Load<engine::AudioClip>("Audios/button"));
    ControlSoundDefaults::PlayAudio(clip, 100);
    EXPECT_EQ(AudioManager::Instance()->SoloChannel()->clip(), clip);
    EXPECT_TRUE(Logged(script_test::Yellow("《《《 --- HotFix version v1.0.0 --- 》》》")));
}

}  // namespace
