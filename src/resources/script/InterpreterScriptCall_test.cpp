#include "resources/script/InterpreterScriptCall.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/core/SceneObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Crypto.h"
#include "engine/script/TypeRegistry.h"
#include "engine/testing/EngineTest.h"
#include "resources/script/ExtendSpawnPool.h"
#include "resources/script/HotfixScreenPaths.h"
#include "resources/script/ScriptTestSupport.h"

namespace {

namespace fs = std::filesystem;
using NuvoFramework::RunEnvironment;

int g_spawnCalls = 0;

class InterpreterScriptCallTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::Install();
        script_test::CountSpawnReflection(g_spawnCalls);
        packaged = tempDir + "/packaged";
        fs::create_directories(packaged + "/ScriptHot");
        engine::Application::SetStreamingAssetsPath(packaged);
        assembly = *engine::File::ReadAllBytes(HD_SCRIPT_ASSEMBLY);
        // The screen adapter lives in the UI layer; a stand-in lets script screens be seen here.
        InterpreterScriptCall::AddUpperAdaptor({"BaseUI", "BaseUIAdapter", [](auto, auto) -> engine::script::Value { return {}; }});
    }
    /// Places the assembly (and a version file) under a root.
    void Place(const std::string& root, const std::string& versionText) {
        fs::create_directories(root + "/ScriptHot");
        engine::File::WriteAllBytes(root + "/ScriptHot/LHotfixProject.dll", assembly);
        if (!versionText.empty())
            engine::File::WriteAllBytes(root + "/ScriptHot/dllverion.bin",
                                        engine::Bytes(versionText.begin(), versionText.end()));
    }
    std::string Digest() const { return engine::Crypto::Md5Hex(assembly); }
    bool Loaded(InterpreterScriptCall& call) {
        const bool ended = script_test::Run(call.Load());
        return ended && InterpreterScriptCall::Domain() &&
               InterpreterScriptCall::Domain()->FindType("LHotfixProject.HotfixEntry");
    }
    std::string packaged;
    engine::Bytes assembly;
};

TEST_F(InterpreterScriptCallTest, PackagedAssemblyLoadsRegistersAndRunsTheScriptEntries) {
    script_test::Config(RunEnvironment::Interpreted);
    Place(packaged, "");
    InterpreterScriptCall call;
    ASSERT_TRUE(Loaded(call));

    const auto& order = InterpreterScriptCall::Domain()->Registrations();
    auto at = [&](const std::string& entry) { return std::find(order.begin(), order.end(), entry) - order.begin(); };
    EXPECT_EQ(at("adapter:BaseUIAdapter"), 0);
    std::vector<std::string> adapters;
    for (const auto& entry : order)
        if (entry.rfind("adapter:", 0) == 0) adapters.push_back(entry.substr(8));
    EXPECT_EQ(adapters, (std::vector<std::string>{"BaseUIAdapter", "DebugAdapter", "RoutineAdapter", "ComponentAdapter",
                                                  "QueueAdapter", "IntEqualityComparerAdapter",
                                                  "ApplicationExceptionAdapter", "BaseScrollElementAdapter",
                                                  "SerializationSurrogateAdapter"}))
        << "the enumerator, disposable, manager and serialized-asset adapters stay unregistered";
    EXPECT_LT(at("adapter:BaseScrollElementAdapter"), at("binder:Vector3Binder"));
    EXPECT_LT(at("binder:Vector2Binder"), at("signature:Action<int>"));
    EXPECT_LT(at("converter:TweenGet<Vector3>"), at("redirection:DocumentAccessor.ToObject"));
    EXPECT_LT(at("redirection:GameObject.GetComponent"), at("redirection:Json.ToJson"));
    EXPECT_LT(at("redirection:Json.ToObject"), at("binding:Log.Info"));
    EXPECT_FALSE(InterpreterScriptCall::Domain()->MainThread().has_value());  // showLog off

    // Screens: the one with RegistSystem registered its template; the other only logged.
    EXPECT_EQ(HotfixScreenPaths::PathOf("LHotfixProject.UIHotfixDemo"), "Prefabs/UI/UIHotfixDemo");
    EXPECT_TRUE(Logged("<color=green>UIHotfixPlain</color>"));
    EXPECT_EQ(HotfixScreenPaths::All().size(), 1u);

    call.StartRun();
    EXPECT_TRUE(Logged(script_test::Yellow(">>>>执行预加载或初始化")));
    EXPECT_TRUE(Logged(script_test::Yellow("《《《 --- HotFix version v1.0.0 --- 》》》")));
    EXPECT_FALSE(Logged("Compiled version"));
}

TEST_F(InterpreterScriptCallTest, EachLoadMakesANewInterpreter) {
    script_test::Config(RunEnvironment::Interpreted);
    Place(packaged, "");
    InterpreterScriptCall first;
    ASSERT_TRUE(Loaded(first));
    auto before = InterpreterScriptCall::Domain();
    InterpreterScriptCall second;
    ASSERT_TRUE(Loaded(second));
    EXPECT_NE(before, InterpreterScriptCall::Domain());
}

TEST_F(InterpreterScriptCallTest, PersistentAssemblyRunsOnlyWithItsDigest) {
    const std::string persistent = tempDir + "/persistent";
    struct Case {
        std::string versionText;
        bool packagedCopy;
        bool expectScript;
        const char* expectedError;
    };
    const Case cases[] = {
        {"v=2=" + Digest(), false, true, nullptr},
        {"v=2", true, true, "校验失败"},                        // no digest: the packaged copy
        {"v=2=00000000000000000000000000000000", true, true, "校验失败"},
        {"v=2=00000000000000000000000000000000", false, false, "改用编译环境的入口"},
    };
    for (const Case& c : cases) {
        engine::Console::Reset();
        fs::remove_all(persistent + "/ScriptHot");
        fs::remove_all(packaged + "/ScriptHot");
        auto& config = script_test::Config(RunEnvironment::Interpreted);
        config.UsePersistantPath = true;
        Place(persistent, c.versionText);
        if (c.packagedCopy) Place(packaged, "");
        InterpreterScriptCall call;
        EXPECT_EQ(Loaded(call), c.expectScript) << c.versionText;
        if (c.expectedError) {
            EXPECT_TRUE(Logged(c.expectedError)) << c.versionText;
        }
        // Either way the entries run: the script's, or the compiled ones in its place.
        call.StartRun();
        EXPECT_TRUE(Logged(">>>>执行预加载或初始化")) << c.versionText;
        EXPECT_TRUE(Logged("HotFix version v1.0.0")) << c.versionText;
    }
}

TEST_F(InterpreterScriptCallTest, MissingAssemblyFallsBackToTheCompiledEntries) {
    script_test::Config(RunEnvironment::Interpreted);
    InterpreterScriptCall call;
    ASSERT_TRUE(script_test::Run(call.Load()));
    EXPECT_TRUE(Logged("脚本程序集无法读取，改用编译环境的入口"));
    call.StartRun();
    EXPECT_TRUE(Logged(script_test::Yellow(">>>>执行预加载或初始化")));
    EXPECT_EQ(InterpreterScriptCall::GetUITypeByThis("LHotfixProject.UIHotfixDemo"), nullptr);
}

TEST_F(InterpreterScriptCallTest, CsvHandOffFillsTheScriptRegistryAndIgnoresUnknownNames) {
    script_test::Config(RunEnvironment::Interpreted);
    Place(packaged, "");
    InterpreterScriptCall call;
    ASSERT_TRUE(Loaded(call));
    const std::string csv = "id,name\nint,string\nI,N\n1,a\n2,b\n";
    InterpreterScriptCall::SingleCSVLoaded("NoSuchConfig", "ReturnDictionary", csv);
    InterpreterScriptCall::SingleCSVLoaded("DemoConfig", "NoSuchMethod", csv);
    InterpreterScriptCall::SingleCSVLoaded("Configs", "Install", csv);
    const auto* registry = InterpreterScriptCall::Domain()->FindType("Configs");
    EXPECT_FALSE(registry->staticFields.at("DemoConfigDict").has_value());

    InterpreterScriptCall::SingleCSVLoaded("DemoConfig", "ReturnDictionary", csv);
    const auto rows = engine::script::ValueAs<std::map<int, std::string>>(registry->staticFields.at("DemoConfigDict"));
    EXPECT_EQ(rows, (std::map<int, std::string>{{1, "a"}, {2, "b"}}));
    InterpreterScriptCall::AfterAllCSVLoaded();
    EXPECT_TRUE(Logged("Configs.Install DemoConfig rows: 2"));
    InterpreterScriptCall::LoadDataManager();
    EXPECT_TRUE(Logged("DataManager.StartUp"));
}

TEST_F(InterpreterScriptCallTest, SpawnConfigurationFollowsTheEnvironment) {
    struct Case {
        bool useSpawnConfig;
        RunEnvironment env;
        bool isHotFix;
        int expected;
    };
    const Case cases[] = {
        {false, RunEnvironment::Compiled, false, 0}, {false, RunEnvironment::Interpreted, true, 0},
        {true, RunEnvironment::Compiled, false, 1},  {true, RunEnvironment::Compiled, true, 1},
        {true, RunEnvironment::Interpreted, false, 0}, {true, RunEnvironment::Interpreted, true, 1},
    };
    Place(packaged, "");
    for (const Case& c : cases) {
        g_spawnCalls = 0;
        auto& config = script_test::Config(c.env);
        config.useSpawnConfig = c.useSpawnConfig;
        engine::SceneObject::Create("PoolConfig")->AddComponent<ExtendSpawnPool>()->LoadSpawnConfig(c.isHotFix);
        EXPECT_EQ(g_spawnCalls, c.expected) << c.useSpawnConfig << static_cast<int>(c.env) << c.isHotFix;
    }
}

}  // namespace
