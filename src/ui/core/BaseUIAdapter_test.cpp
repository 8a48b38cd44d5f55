/*
 * Checks that script classes can act as C++ screens. The first fixture registers the adapter,
 * defines small classes in a fake interpreter and records their hook calls in a vector; its tests
 * create screens by name and compare that record. The last test loads a built script assembly
 * through InterpreterScriptCall and watches the log instead.
 */
#include "ui/core/BaseUIAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FakeInterpreter.h"
#include "resources/script/InterpreterScriptCall.h"
#include "resources/script/ScriptTestSupport.h"

namespace {

using engine::script::Args;
using engine::script::Object;
using engine::script::Value;
using engine::script::ValueAs;
using NuvoFramework::UI::Base::IBaseUI;

class BaseUIAdapterTest : public engine::testing::EngineTest {
protected:
    // Regist has to come before RegisterAdaptor, which passes the bridge's adapters on to the
    // domain. The define callback is set before LoadAssembly so that the classes exist once the
    // assembly is loaded.
    void SetUp() override {
        EngineTest::SetUp();
        BaseUIAdapter::Regist();
        domain = std::make_shared<engine::testing::FakeInterpreter>();
        domain->define = [this](engine::script::Assembly& a) { Define(a); };
        domain->LoadAssembly({1});
        InterpreterScriptCall::RegisterAdaptor(*domain);
        InterpreterScriptCall::Domain() = domain;
    }
    void Define(engine::script::Assembly& a) {
        // A screen that overrides OnClose and OnShow, each calling its base.
        a.Add("S", "Screen", "BaseUI")
            .Member("OnClose", 0, [this](Object* self, Args&) -> Value {
                calls.push_back("close");
                // The base call leads back to the adapter's OnClose; if that ran the override
                // again, close would be recorded more than once.
                self->CallBase("OnClose");
                return {};
            })
            .Member("OnShow", 1, [this](Object* self, Args& args) -> Value {
                calls.push_back("show");
                // Showing another screen while this override is still running sets up the nested
                // call for the re-entry test.
                if (other) other->OnShow({});
                self->CallBase("OnShow", args);
                return {};
            });
        a.Add("S", "Bare", "BaseUI");
        a.Add("S", "Named", "BaseUI").Member("ToString", 0, [](Object*, Args&) -> Value { return std::string("me"); });
    }
    std::shared_ptr<BaseUIAdapter> Screen(const std::string& name) {
        return std::dynamic_pointer_cast<BaseUIAdapter>(ValueAs<std::shared_ptr<IBaseUI>>(domain->CreateInstance(name)));
    }

    std::shared_ptr<engine::testing::FakeInterpreter> domain;
    std::vector<std::string> calls;
    BaseUIAdapter* other = nullptr;
};

// SetUp has registered the adapter already, so this further call shows that a repeat adds no
// second entry. A fresh interpreter gives a registration list with nothing in it from the
// fixture's domain.
TEST_F(BaseUIAdapterTest, RegisteredFirstAndOnce) {
    BaseUIAdapter::Regist();
    auto again = std::make_shared<engine::testing::FakeInterpreter>();
    again->LoadAssembly({1});
    InterpreterScriptCall::RegisterAdaptor(*again);
    const auto& order = again->Registrations();
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "adapter:BaseUIAdapter");
    EXPECT_EQ(std::count(order.begin(), order.end(), "adapter:BaseUIAdapter"), 1);
}

TEST_F(BaseUIAdapterTest, ScreenHooksWithoutOverridesDoNothingAndOverridesRunOnce) {
    // Bare defines no methods, so its hooks must come back without touching the record.
    auto bare = Screen("S.Bare");
    ASSERT_NE(bare, nullptr);
    bare->OnClose();
    bare->OnShow({});
    bare->OnAwake();
    bare->FindMember();
    bare->OnEnabled(true);
    EXPECT_TRUE(calls.empty());

    auto screen = Screen("S.Screen");
    screen->OnClose();
    screen->OnShow({});
    EXPECT_EQ(calls, (std::vector<std::string>{"close", "show"}));
}

// A flag shared between adapters would stop the second screen's OnShow while the first one's is
// running, and the record would hold one show instead of two.
TEST_F(BaseUIAdapterTest, TheReentryFlagBelongsToEachAdapterObject) {
    auto first = Screen("S.Screen");
    auto second = Screen("S.Screen");
    other = second.get();
    first->OnShow({});
    // The first override shows the second screen while it runs: that one still reaches its script.
    EXPECT_EQ(calls, (std::vector<std::string>{"show", "show"}));
}

TEST_F(BaseUIAdapterTest, TextConversionFallsBackToTheFullName) {
    // Bare has no ToString and gives its full class name; Named gives the text its script method
    // returns.
    EXPECT_EQ(Screen("S.Bare")->ToString(), "S.Bare");
    EXPECT_EQ(Screen("S.Named")->ToString(), "me");
}

class BaseUIAdapterAssemblyTest : public engine::testing::EngineTest {};

TEST_F(BaseUIAdapterAssemblyTest, ScriptScreensComeThroughTheirAdapter) {
    Log::Install();
    BaseUIAdapter::Regist();
    // The assembly is copied into a temporary packaged folder, which becomes the streaming assets
    // path before the load starts.
    const std::string packaged = tempDir + "/packaged";
    std::filesystem::create_directories(packaged + "/ScriptHot");
    engine::Application::SetStreamingAssetsPath(packaged);
    engine::File::WriteAllBytes(packaged + "/ScriptHot/LHotfixProject.dll", *engine::File::ReadAllBytes(HD_SCRIPT_ASSEMBLY));
    script_test::Config(NuvoFramework::RunEnvironment::Interpreted);
    InterpreterScriptCall call;
    ASSERT_TRUE(script_test::Run(call.Load()));
    EXPECT_EQ(InterpreterScriptCall::GetUITypeByThis("LHotfixProject.NoSuchUI"), nullptr);
    auto ui = InterpreterScriptCall::GetUITypeByThis("LHotfixProject.UIHotfixDemo");
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(Logged("Get UI From Hotfix...BaseUI   LHotfixProject.UIHotfixDemo   "));
    ASSERT_NE(dynamic_cast<BaseUIAdapter*>(ui.get()), nullptr);
    ui->OnShow({});  // the script calls its base, which ends there
    ui->OnAwake();
    EXPECT_EQ(LinesWith("UIHotfixDemo OnShow").size(), 1u);
    EXPECT_TRUE(Logged("UIHotfixDemo OnAwake"));
}

}  // namespace
