#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FakeInterpreter.h"
#include "resources/script/ComponentAdapter.h"
#include "resources/script/HotFixWrapper.h"
#include "resources/script/InterpreterScriptCall.h"
#include "resources/script/QueueAdapter.h"
#include "resources/script/ScriptAssemblyCheck.h"

namespace {

using engine::script::Args;
using engine::script::Object;
using engine::script::Value;
using engine::script::ValueAs;

class ScriptAdaptersTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        domain = std::make_shared<engine::testing::FakeInterpreter>();
        domain->define = [this](engine::script::Assembly& a) { Define(a); };
        domain->LoadAssembly({1});
        InterpreterScriptCall::RegisterAdaptor(*domain);
        HotFixWrapper::Register(*domain);
        InterpreterScriptCall::Domain() = domain;
    }
    void Define(engine::script::Assembly& a) {
        auto& comp = a.Add("S", "Comp", "Component");
        comp.ctor = [this](Object*, Args&) -> Value {
            calls.push_back("ctor");
            return {};
        };
        comp.Member("Awake", 0, [this](Object*, Args&) -> Value {
            calls.push_back("awake");
            return {};
        });
        a.Add("S", "SubComp", "S.Comp");
        a.Add("S", "Q", "Queue").Member("get_Count", 0, [](Object*, Args&) -> Value { return 42; });
    }
    Value Host(const std::string& name, Args args) { return domain->Call(name, args); }

    std::shared_ptr<engine::testing::FakeInterpreter> domain;
    std::vector<std::string> calls;
};

TEST_F(ScriptAdaptersTest, ScriptComponentsRunTheirConstructorOnceBeforeAwake) {
    engine::SceneObject* obj = engine::SceneObject::Create("Holder");
    auto made = ValueAs<std::shared_ptr<Object>>(Host("GameObject.AddComponent", {obj, std::string("S.Comp")}));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"ctor", "awake"}));
    obj->GetComponent<ComponentAdapter>()->Awake();
    EXPECT_EQ(calls, (std::vector<std::string>{"ctor", "awake", "awake"}));

    EXPECT_EQ(ValueAs<std::shared_ptr<Object>>(Host("GameObject.GetComponent", {obj, std::string("S.Comp")})), made);
    engine::SceneObject* sub = engine::SceneObject::Create("Sub");
    Host("GameObject.AddComponent", {sub, std::string("S.SubComp")});
    EXPECT_EQ(ValueAs<std::shared_ptr<Object>>(Host("GameObject.GetComponent", {sub, std::string("S.Comp")})),
              nullptr);
    EXPECT_THROW(Host("GameObject.AddComponent", {static_cast<engine::SceneObject*>(nullptr), std::string("S.Comp")}),
                 engine::script::NullReferenceError);
    EXPECT_THROW(Host("GameObject.GetComponent", {}), engine::script::NullReferenceError);
}

TEST_F(ScriptAdaptersTest, QueueMembersKeepTheHostBehaviourUnlessOverridden) {
    auto queue = ValueAs<std::shared_ptr<ObjectQueue>>(domain->CreateInstance("S.Q"));
    ASSERT_NE(queue, nullptr);
    queue->Enqueue(1);
    queue->Enqueue(std::string("two"));
    EXPECT_EQ(queue->Count(), 42);
    EXPECT_TRUE(queue->Contains(std::string("two")));
    EXPECT_EQ(ValueAs<int>(queue->Dequeue()), 1);
    EXPECT_EQ(ValueAs<std::string>(queue->Peek()), "two");
}

TEST(ScriptAssemblyCheckTest, VersionAndDigestFields) {
    const engine::Bytes dll{'a', 'b', 'c'};
    const std::string md5 = "900150983cd24fb0d6963f7d28e17f72";
    EXPECT_EQ(ScriptAssemblyCheck::Version("k=1.2=" + md5), "1.2");
    EXPECT_EQ(ScriptAssemblyCheck::Version("k=1.2"), "1.2");
    EXPECT_EQ(ScriptAssemblyCheck::Version("nothing"), "");
    EXPECT_TRUE(ScriptAssemblyCheck::Verify(dll, "k=1=" + md5 + "\r\n"));
    EXPECT_TRUE(ScriptAssemblyCheck::Verify(dll, "k=1=900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(ScriptAssemblyCheck::Verify(dll, "k=1"));
    EXPECT_FALSE(ScriptAssemblyCheck::Verify(dll, "k=1=" + std::string(32, '0')));
    EXPECT_FALSE(ScriptAssemblyCheck::Verify(dll, std::nullopt));
}

}  // namespace
