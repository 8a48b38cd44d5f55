/*
 * Runs the script adapters and the host functions offered to scripts against a fake interpreter.
 * The fixture defines a small set of script classes in `Define`, loads them and registers the
 * bindings, and each test then creates instances or calls host functions by name through `Host`.
 * Script methods leave a trace in the shared `calls` list, so the tests can check which side ran,
 * how often and in what order. The assembly check at the end needs none of this and stands outside
 * the fixture.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/FakeInterpreter.h"
#include "framework/InternalEvent.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "resources/script/ApplicationExceptionAdapter.h"
#include "resources/script/CallbackSignatures.h"
#include "resources/script/ComponentAdapter.h"
#include "resources/script/DisposableAdapter.h"
#include "resources/script/EnumeratorAdapter.h"
#include "resources/script/HotFixWrapper.h"
#include "resources/script/InterpreterScriptCall.h"
#include "resources/script/ManagerAdapter.h"
#include "resources/script/QueueAdapter.h"
#include "resources/script/RoutineAdapter.h"
#include "resources/script/ScriptAssemblyCheck.h"
#include "resources/script/ScriptBindings.h"
#include "resources/script/ScriptScreens.h"
#include "resources/script/SerializationSurrogateAdapter.h"
#include "resources/script/SerializedAssetAdapter.h"

namespace {

using engine::script::Args;
using engine::script::Object;
using engine::script::Value;
using engine::script::ValueAs;

// Owns the interpreter and the trace. The script lambdas capture the fixture, so they may run only
// while the test object lives.
class ScriptAdaptersTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        domain = std::make_shared<engine::testing::FakeInterpreter>();
        // Has to be set before the load, which is when the classes are defined. They come from
        // `Define`, not from the bytes passed to `LoadAssembly`.
        domain->define = [this](engine::script::Assembly& a) { Define(a); };
        domain->LoadAssembly({1});
        InterpreterScriptCall::RegisterAdaptor(*domain);
        HotFixWrapper::Register(*domain);
        CallbackSignatures::Register(*domain);
        ScriptBindings::Register(*domain);
        // The shared domain is set to the interpreter of this test once all registrations are
        // done.
        InterpreterScriptCall::Domain() = domain;
    }
    // Also used for the second interpreter of the spare adapter test, so classes from both write
    // to the same `calls`.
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
        // Derives from `S.Comp` and adds nothing, to show that a lookup by the base class name
        // does not find it.
        a.Add("S", "SubComp", "S.Comp");
        // A constant that the real number of items will not match, so the test can tell the
        // override from the host's count.
        a.Add("S", "Q", "Queue").Member("get_Count", 0, [](Object*, Args&) -> Value { return 42; });

        // An exception whose message wraps the host's own; a plain one overrides nothing.
        a.Add("S", "Ex", "ApplicationException").Member("get_Message", 0, [this](Object* self, Args&) -> Value {
            calls.push_back("message");
            // The base call returns to the adapter by member name. It must reach the host's own
            // message there and not this method again, or it would never end.
            return "script: " + ValueAs<std::string>(self->CallBase("get_Message"));
        });
        a.Add("S", "PlainEx", "ApplicationException");
        // The info arrives as a pointer, so what is written here lands in the caller's object.
        // `SetObjectData` adds one to the kept number, which shows that the script produced the
        // result and did not merely pass it on.
        a.Add("S", "Surrogate", "ISerializationSurrogate")
            .Member("GetObjectData", 3, [](Object*, Args& args) -> Value {
                (*ValueAs<SerializationInfo*>(args[1]))["kept"] = ValueAs<int>(args[0]);
                return {};
            })
            .Member("SetObjectData", 4, [](Object*, Args& args) -> Value {
                return ValueAs<int>((*ValueAs<SerializationInfo*>(args[1]))["kept"]) + 1;
            });
        a.Add("S", "EmptySurrogate", "ISerializationSurrogate");
        a.Add("S", "Steps", "IEnumerator")
            .Member("MoveNext", 0, [](Object* self, Args&) -> Value {
                // A field not yet set reads as 0, so successive calls store 1, 2 and 3 and return
                // true, true, false. `any_cast` on the address gives a reference to the stored
                // number itself.
                int& n = *std::any_cast<int>(&(self->fields["n"] = ValueAs<int>(self->fields["n"]) + 1));
                return n <= 2;
            })
            .Member("get_Current", 0, [](Object* self, Args&) -> Value { return self->fields["n"]; })
            .Member("Reset", 0, [](Object* self, Args&) -> Value {
                self->fields["n"] = 0;
                return {};
            });
        // Has no `Uninstall`, so that the call to a missing script method can be tested as well.
        a.Add("S", "Service", "IManager").Member("Install", 0, [this](Object*, Args&) -> Value {
            calls.push_back("install");
            return {};
        });
        a.Add("S", "Closing", "IDisposable").Member("Dispose", 0, [this](Object*, Args&) -> Value {
            calls.push_back("dispose");
            return {};
        });
        a.Add("S", "Settings", "SerializedAsset");

        a.Add("S", "Listener")
            .Member("OnMsg", 1, [this](Object*, Args& args) -> Value {
                // The script receives the message's values as a plain list; a broadcast without
                // arguments arrives as an empty one and is recorded as "-".
                const auto values = ValueAs<std::vector<std::any>>(args[0]);
                calls.push_back("msg:" + (values.empty() ? std::string("-") : std::to_string(ValueAs<int>(values[0]))));
                return {};
            })
            .Member("OnTime", 0, [this](Object*, Args&) -> Value {
                // The frame number depends on how many frames ran before, so the test compares
                // just the "time:" prefix.
                calls.push_back("time:" + std::to_string(engine::Time::frameCount()));
                return {};
            });

        // Starts at 1, so that the 7 read from JSON is visibly a replacement.
        a.Add("S", "Inner").ctor = [](Object* self, Args&) -> Value {
            self->fields["x"] = 1;
            return {};
        };
        // Fields carry no declared type here, so the object that the constructor puts into "inner"
        // is what links that member to `S.Inner`.
        a.Add("S", "Outer").ctor = [this](Object* self, Args&) -> Value {
            // Creation and construction are separate steps: without the second call the field "x"
            // would not be set.
            auto inner = domain->CreateUninitialized("S.Inner");
            domain->RunConstructor(*inner);
            self->fields["inner"] = inner;
            return {};
        };
    }
    // Calls a host function by its registered name, the way a script reaches it.
    Value Host(const std::string& name, Args args) { return domain->Call(name, args); }

    std::shared_ptr<engine::testing::FakeInterpreter> domain;
    std::vector<std::string> calls;
};

TEST_F(ScriptAdaptersTest, ScriptComponentsRunTheirConstructorOnceBeforeAwake) {
    engine::SceneObject* obj = engine::SceneObject::Create("Holder");
    auto made = ValueAs<std::shared_ptr<Object>>(Host("GameObject.AddComponent", {obj, std::string("S.Comp")}));
    ASSERT_NE(made, nullptr);
    // The constructor has to come first, since `Awake` may rely on what it set up.
    EXPECT_EQ(calls, (std::vector<std::string>{"ctor", "awake"}));
    // A further `Awake` reaches the script again but must not construct it again, so the trace
    // grows by one "awake" only.
    obj->GetComponent<ComponentAdapter>()->Awake();
    EXPECT_EQ(calls, (std::vector<std::string>{"ctor", "awake", "awake"}));

    EXPECT_EQ(ValueAs<std::shared_ptr<Object>>(Host("GameObject.GetComponent", {obj, std::string("S.Comp")})), made);
    engine::SceneObject* sub = engine::SceneObject::Create("Sub");
    Host("GameObject.AddComponent", {sub, std::string("S.SubComp")});
    // The lookup goes by the exact class: `S.SubComp` is not returned for its base.
    EXPECT_EQ(ValueAs<std::shared_ptr<Object>>(Host("GameObject.GetComponent", {sub, std::string("S.Comp")})),
              nullptr);
    // The cast keeps the pointer type in the value; a bare `nullptr` would be stored as a
    // different type. A null object and a missing one, as in the call below, raise the same error.
    EXPECT_THROW(Host("GameObject.AddComponent", {static_cast<engine::SceneObject*>(nullptr), std::string("S.Comp")}),
                 engine::script::NullReferenceError);
    EXPECT_THROW(Host("GameObject.GetComponent", {}), engine::script::NullReferenceError);
}

TEST_F(ScriptAdaptersTest, QueueMembersKeepTheHostBehaviourUnlessOverridden) {
    auto queue = ValueAs<std::shared_ptr<ObjectQueue>>(domain->CreateInstance("S.Q"));
    ASSERT_NE(queue, nullptr);
    queue->Enqueue(1);
    queue->Enqueue(std::string("two"));
    // Two items are queued, yet the script's 42 is returned.
    EXPECT_EQ(queue->Count(), 42);
    // Needs a `std::string`: a literal would be held as a character pointer, which the queue's
    // comparison does not match.
    EXPECT_TRUE(queue->Contains(std::string("two")));
    // Removal works on the stored items and is not affected by the overridden count.
    EXPECT_EQ(ValueAs<int>(queue->Dequeue()), 1);
    EXPECT_EQ(ValueAs<std::string>(queue->Peek()), "two");
}

TEST_F(ScriptAdaptersTest, ScriptExceptionsKeepTheHostBehaviourUnlessOverridden) {
    auto ex = ValueAs<std::shared_ptr<ApplicationException>>(domain->CreateInstance("S.Ex"));
    ASSERT_NE(ex, nullptr);
    // No message was given, so the host's text is the class's full name, to which the script adds
    // its prefix.
    EXPECT_STREQ(ex->what(), "script: S.Ex") << "the base call reached the host's message once";
    // One entry shows that the base call did not enter the script's method a second time.
    EXPECT_EQ(calls, (std::vector<std::string>{"message"}));
    ex->SetHelpLink("help");
    ex->SetSource("src");
    EXPECT_EQ(ex->HelpLink(), "help");
    EXPECT_EQ(ex->Source(), "src");
    EXPECT_EQ(ex->GetBaseException(), ex.get());
    ex->Data()["k"] = 3;
    SerializationInfo info;
    ex->GetObjectData(info, {});
    // The serialized message is the overridden text, while the other entries come from the host's
    // own data set above.
    EXPECT_EQ(ValueAs<std::string>(info["Message"]), "script: S.Ex");
    EXPECT_EQ(ValueAs<std::string>(info["Class"]), "S.Ex");
    EXPECT_EQ(ValueAs<std::string>(info["HelpLink"]), "help");
    EXPECT_EQ(ValueAs<int>(ValueAs<std::map<std::string, Value>>(info["Data"])["k"]), 3);

    auto plain = ValueAs<std::shared_ptr<ApplicationException>>(domain->CreateInstance("S.PlainEx"));
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->what(), "S.PlainEx");
    EXPECT_EQ(dynamic_cast<ApplicationExceptionAdapter&>(*plain).ToString(), "S.PlainEx");
}

TEST_F(ScriptAdaptersTest, SurrogateMembersAlwaysGoToTheScript) {
    auto surrogate = ValueAs<std::shared_ptr<ISerializationSurrogate>>(domain->CreateInstance("S.Surrogate"));
    ASSERT_NE(surrogate, nullptr);
    SerializationInfo info;
    // 41 is stored under "kept" by the first call, and the second returns 41 + 1.
    surrogate->GetObjectData(Value(41), info, {});
    EXPECT_EQ(ValueAs<int>(surrogate->SetObjectData({}, info, {}, {})), 42);

    auto empty = ValueAs<std::shared_ptr<ISerializationSurrogate>>(domain->CreateInstance("S.EmptySurrogate"));
    ASSERT_NE(empty, nullptr);
    SerializationInfo untouched;
    // With no script method, the info stays untouched and the result is the empty value, with no
    // error raised.
    empty->GetObjectData(Value(1), untouched, {});
    EXPECT_TRUE(untouched.empty());
    EXPECT_FALSE(empty->SetObjectData({}, untouched, {}, {}).has_value());
}

// A script routine may implement the plain enumerator; the enumerator, disposable, manager
// and serialized-asset adapters work once registered, and are not by default.
TEST_F(ScriptAdaptersTest, SpareAdaptersWorkOnlyWhereRegistered) {
    // `S.Steps` names just the plain `IEnumerator`, which the routine adapter's descriptor lists
    // among its extra names.
    auto routine = ValueAs<std::shared_ptr<RoutineAdapter>>(domain->CreateInstance("S.Steps"));
    ASSERT_NE(routine, nullptr);
    EXPECT_TRUE(routine->MoveNext());
    EXPECT_TRUE(ValueAs<std::shared_ptr<Object>>(domain->CreateInstance("S.Service")))
        << "unregistered: the script object itself";

    // A fresh interpreter, because in the fixture's one `IEnumerator` already leads to the routine
    // adapter. Here it has to give the `IEnumerator` interface instead.
    auto spare = std::make_shared<engine::testing::FakeInterpreter>();
    spare->define = [this](engine::script::Assembly& a) { Define(a); };
    spare->LoadAssembly({1});
    for (auto d : {EnumeratorAdapter::Descriptor(), DisposableAdapter::Descriptor(), ManagerAdapter::Descriptor(),
                   SerializedAssetAdapter::Descriptor()})
        spare->RegisterAdapter(d);
    auto steps = ValueAs<std::shared_ptr<IEnumerator>>(spare->CreateInstance("S.Steps"));
    ASSERT_NE(steps, nullptr);
    std::vector<int> seen;
    while (steps->MoveNext()) seen.push_back(ValueAs<int>(steps->Current()));
    // The loop ended with the counter at 3, and `Reset` sets it back, so `Current` gives 0.
    steps->Reset();
    EXPECT_EQ(ValueAs<int>(steps->Current()), 0);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    auto service = ValueAs<std::shared_ptr<NuvoFramework::Base::IManager>>(spare->CreateInstance("S.Service"));
    ASSERT_NE(service, nullptr);
    service->Install();
    service->Uninstall();  // the script has none: nothing happens
    ValueAs<std::shared_ptr<IDisposable>>(spare->CreateInstance("S.Closing"))->Dispose();
    // `Uninstall` left no entry, and `Dispose` follows "install" directly.
    EXPECT_EQ(calls, (std::vector<std::string>{"install", "dispose"}));

    auto asset = ValueAs<std::shared_ptr<SerializedAssetAdapter>>(spare->CreateInstance("S.Settings"));
    ASSERT_NE(asset, nullptr);
    // Unlike the manager's missing `Uninstall`, a missing script method is an error here.
    EXPECT_THROW(asset->GetActualType(), engine::script::NotSupportedError);
}

TEST_F(ScriptAdaptersTest, JsonReadsNestedMembersIntoTheirScriptClasses) {
    // Covers a nested object of a known class, a mixed list, a number beyond 32 bits, a free map
    // and a fraction.
    const std::string text =
        R"({"inner":{"x":7},"list":[1,{"a":true}],"big":5000000000,"map":{"k":"v"},"f":0.5})";
    auto outer = ValueAs<std::shared_ptr<Object>>(Host("Json.ToObject", {text, std::string("S.Outer")}));
    ASSERT_NE(outer, nullptr);
    auto inner = ValueAs<std::shared_ptr<Object>>(outer->fields["inner"]);
    ASSERT_NE(inner, nullptr);
    // Shows that the nested object became a script object of the right class and not a map, as the
    // object inside the list does.
    EXPECT_EQ(inner->type, domain->FindType("S.Inner"));
    EXPECT_EQ(ValueAs<int>(inner->fields["x"]), 7);
    const auto list = ValueAs<std::vector<Value>>(outer->fields["list"]);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(ValueAs<bool>(ValueAs<std::map<std::string, Value>>(list[1])["a"]));
    // 5000000000 is above 2147483647, the largest 32-bit int, so it has to be kept as a 64-bit
    // number.
    EXPECT_EQ(ValueAs<std::int64_t>(outer->fields["big"]), 5000000000);
    // Both sides are parsed before the comparison, so member order and spacing do not matter.
    EXPECT_EQ(nlohmann::json::parse(ValueAs<std::string>(Host("Json.ToJson", {outer}))), nlohmann::json::parse(text));

    struct Bad {
        const char* text;
        const char* type;
    };
    // A list where an object is needed, a broken text and an unknown class each give a null
    // object, not an exception.
    for (const Bad& b : {Bad{"[1,2]", "S.Outer"}, Bad{"{", "S.Outer"}, Bad{"{}", "S.Missing"}})
        EXPECT_FALSE(ValueAs<std::shared_ptr<Object>>(Host("Json.ToObject", {std::string(b.text), std::string(b.type)})))
            << b.text;

    // A cycle and a text that is not UTF-8 still write.
    outer->fields["self"] = outer;
    // The byte 0xFF cannot occur in UTF-8, so the writer has to cope with it instead of failing.
    outer->fields["name"] = std::string("\xff");
    const auto written = ValueAs<std::string>(Host("Json.ToJson", {outer}));
    EXPECT_NE(written.find("\"self\":"), std::string::npos);
    // The cycle is cut by depth: the writer logs the limit and still returns text that contains
    // the "self" member.
    EXPECT_TRUE(Logged("Json.ToJson: nested deeper than 64"));
    // The object holds a shared pointer to itself, so without this it would never be freed.
    outer->fields.erase("self");
}

TEST_F(ScriptAdaptersTest, ScriptsListenOnTheBusThroughRegisteredCallbacksOnly) {
    auto listener = ValueAs<std::shared_ptr<Object>>(domain->CreateInstance("S.Listener"));
    ASSERT_NE(listener, nullptr);
    // Signature, method name, argument count and target object, in that order.
    const engine::script::Function onMsg{"Action<MsgArgs>", "OnMsg", 1, listener};
    Host("MsgManager.Register", {7001, onMsg});
    MsgArgs sent(MsgArgs::Array{5});
    MsgManager::Instance().Broadcast(7001, &sent);
    // The earlier broadcast passes a `MsgArgs` from host code; this one goes through the script's
    // function with a bare array. The listener sees both in the same form.
    Host("MsgManager.Broadcast", {7001, MsgArgs::Array{6}});
    MsgManager::Instance().Broadcast(7001);
    EXPECT_EQ(calls, (std::vector<std::string>{"msg:5", "msg:6", "msg:-"}));

    // The registration is found again from an equal function value; no handle is kept.
    Host("MsgManager.UnRegister", {7001, onMsg});
    MsgManager::Instance().Broadcast(7001);
    EXPECT_EQ(calls.size(), 3u) << "taken back";

    struct Bad {
        engine::script::Function fn;
        const char* error;
    };
    // In order: a signature nobody registered, a registered one that does not fit the bus, a
    // method the class lacks, and no target object. The last reads as a missing method although
    // the class does have `OnMsg`.
    const Bad bad[] = {
        {{"Action<Unknown>", "OnMsg", 1, listener}, "callback signature not registered: Action<Unknown>"},
        {{"Action<int>", "OnMsg", 1, listener}, "callback OnMsg is Action<int>, expected Action<MsgArgs>"},
        {{"Action<MsgArgs>", "Missing", 1, listener}, "callback method not found: Missing"},
        {{"Action<MsgArgs>", "OnMsg", 1, {}}, "callback method not found: OnMsg"},
    };
    for (const Bad& b : bad) {
        try {
            Host("MsgManager.Register", {7002, b.fn});
            // Reached only if the call did not throw.
            ADD_FAILURE() << b.error;
        } catch (const engine::script::NotSupportedError& e) {
            EXPECT_EQ(std::string(e.what()), b.error);
        }
    }

    // A listener that is gone is not called.
    Host("MsgManager.Register", {7003, engine::script::Function{"Action<MsgArgs>", "OnMsg", 1, listener}});
    // `onMsg` and `bad` still refer to the listener, so the result below holds only because a
    // function value does not keep its target alive.
    listener.reset();
    MsgManager::Instance().Broadcast(7003);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(ScriptAdaptersTest, ScriptsListenToFrameworkEventsByTheirText) {
    auto listener = ValueAs<std::shared_ptr<Object>>(domain->CreateInstance("S.Listener"));
    const engine::script::Function onMsg{"Action<MsgArgs>", "OnMsg", 1, listener};
    // The event is given as text, yet the host's broadcast of `START_UP` below reaches the same
    // listener, so both lead to one id.
    Host("MsgManager.Register", {std::string(InternalEvent::START_UP), onMsg});
    MsgManager::Instance().Broadcast(InternalEvent::START_UP);
    Host("MsgManager.Broadcast", {std::string(InternalEvent::START_UP), MsgArgs::Array{3}});
    EXPECT_EQ(calls, (std::vector<std::string>{"msg:-", "msg:3"}));
    Host("MsgManager.UnRegister", {std::string(InternalEvent::START_UP), onMsg});
    MsgManager::Instance().Broadcast(InternalEvent::START_UP);
    EXPECT_EQ(calls.size(), 2u);

    // The id is checked in each of the three calls: 1.5 is neither a whole number nor an event's
    // text, and an empty argument list has no id at all.
    for (const char* call : {"MsgManager.Register", "MsgManager.UnRegister", "MsgManager.Broadcast"}) {
        EXPECT_THROW(Host(call, {1.5, onMsg}), engine::script::NotSupportedError) << call << ": a number that is no id";
        EXPECT_THROW(Host(call, {}), engine::script::NotSupportedError) << call << ": no id";
    }
}

TEST_F(ScriptAdaptersTest, ScriptScreenCallsReachTheScreenManagerOnceItIsThere) {
    // The fallback passed to `ValueAs` is true, so a false result must come from the call itself
    // and not from a missing value.
    EXPECT_EQ(ValueAs<bool>(Host("UIManager.Show", {std::string("Prefabs/UI/A")}), true), false);
    Host("UIManager.Close", {std::string("Prefabs/UI/A")});
    EXPECT_TRUE(Logged("ScriptScreens: no screen manager to show Prefabs/UI/A"));
    EXPECT_TRUE(Logged("ScriptScreens: no screen manager to close Prefabs/UI/A"));

    // From here on calls go to these two functions; the calls above had to come first to see the
    // state without a screen manager.
    ScriptScreens::Set(
        [this](const std::string& name, const std::vector<std::any>& args) {
            calls.push_back("show " + name + " " + std::to_string(args.size()));
            return name == "Prefabs/UI/A";
        },
        [this](const std::string& name, bool isDestroy, bool useAnim) {
            calls.push_back("close " + name + (isDestroy ? " destroy" : "") + (useAnim ? " anim" : ""));
        });
    // The array is unpacked into the screen's arguments, so two values arrive as a count of 2, and
    // a call without an array gives 0.
    EXPECT_TRUE(ValueAs<bool>(Host("UIManager.Show", {std::string("Prefabs/UI/A"), MsgArgs::Array{1, std::string("x")}})));
    EXPECT_FALSE(ValueAs<bool>(Host("UIManager.Show", {std::string("Prefabs/UI/B")}), true));
    Host("UIManager.Close", {std::string("Prefabs/UI/A")});
    Host("UIManager.Close", {std::string("Prefabs/UI/A"), true, false});
    // `Close` with just a name keeps the screen and plays the animation; the second call reverses
    // both flags.
    EXPECT_EQ(calls, (std::vector<std::string>{"show Prefabs/UI/A 2", "show Prefabs/UI/B 0", "close Prefabs/UI/A anim",
                                               "close Prefabs/UI/A destroy"}));
}

TEST_F(ScriptAdaptersTest, ScriptDelayedCallsFireOnceUnlessStoppedOrTheirObjectIsGone) {
    // The result is not used; the call makes sure that the timer object exists before any delay is
    // requested.
    TimeTools::Instance();
    auto listener = ValueAs<std::shared_ptr<Object>>(domain->CreateInstance("S.Listener"));
    auto gone = ValueAs<std::shared_ptr<Object>>(domain->CreateInstance("S.Listener"));
    const engine::script::Function onTime{"Action", "OnTime", 0, listener};
    // The delays are given as float, double and int on purpose: a script number may arrive as any
    // of them.
    const auto fired = ValueAs<std::int64_t>(Host("TimeTools.DelayPlayFunction", {0.25f, onTime}));
    const auto stopped = ValueAs<std::int64_t>(Host("TimeTools.DelayPlayFunction", {0.25, onTime}));
    Host("TimeTools.DelayPlayFunction", {1, engine::script::Function{"Action", "OnTime", 0, gone}});
    EXPECT_NE(fired, stopped);
    Host("TimeTools.StopDelayPlayFunc", {stopped});
    // The pending call does not own its target, so this destroys the object before its delay of
    // one second is over.
    gone.reset();
    // 40 steps of 0.05 make 2 seconds, past both the 0.25 and the 1 second delays, so a call that
    // stayed silent was dropped and is not just late.
    engine::Loop::StepFrames(40, 0.05);
    ASSERT_EQ(calls.size(), 1u) << "the stopped call and the one of a gone object stay silent";
    EXPECT_EQ(calls[0].rfind("time:", 0), 0u);

    struct Bad {
        engine::script::Function fn;
        const char* error;
    };
    // The same checks as for bus callbacks, but the expected signature has no argument.
    const Bad bad[] = {
        {{"Action<int>", "OnTime", 0, listener}, "callback OnTime is Action<int>, expected Action"},
        {{"Action", "Missing", 0, listener}, "callback method not found: Missing"},
        {{}, "callback signature not registered: "},
    };
    for (const Bad& b : bad) {
        try {
            Host("TimeTools.DelayPlayFunction", {1.0f, b.fn});
            ADD_FAILURE() << b.error;
        } catch (const engine::script::NotSupportedError& e) {
            EXPECT_EQ(std::string(e.what()), b.error);
        }
    }
}

TEST(ScriptAssemblyCheckTest, VersionAndDigestFields) {
    // `md5` is the digest of these three bytes, so the accepting cases below compare against a
    // real match.
    const engine::Bytes dll{'a', 'b', 'c'};
    const std::string md5 = "900150983cd24fb0d6963f7d28e17f72";
    // The text has the form key=version=digest, and the version is found with or without the last
    // part.
    EXPECT_EQ(ScriptAssemblyCheck::Version("k=1.2=" + md5), "1.2");
    EXPECT_EQ(ScriptAssemblyCheck::Version("k=1.2"), "1.2");
    EXPECT_EQ(ScriptAssemblyCheck::Version("nothing"), "");
    // A line break after the digest is ignored, and upper-case hex digits match as well.
    EXPECT_TRUE(ScriptAssemblyCheck::Verify(dll, "k=1=" + md5 + "\r\n"));
    EXPECT_TRUE(ScriptAssemblyCheck::Verify(dll, "k=1=900150983CD24FB0D6963F7D28E17F72"));
    // A text without a digest, a well-formed but different digest and no text at all are each
    // refused.
    EXPECT_FALSE(ScriptAssemblyCheck::Verify(dll, "k=1"));
    EXPECT_FALSE(ScriptAssemblyCheck::Verify(dll, "k=1=" + std::string(32, '0')));
    EXPECT_FALSE(ScriptAssemblyCheck::Verify(dll, std::nullopt));
}

}  // namespace
