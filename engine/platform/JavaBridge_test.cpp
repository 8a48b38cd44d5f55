/*
 * Tests the typed Java wrappers together with the bridge and its recorder, with no Java runtime
 * needed. Calls are made through JavaClass and JavaObject, then the recorder's logs are checked
 * for arguments, object ids and releases. Scripted entries supply particular answers and
 * exceptions.
 */
#include "engine/platform/JavaBridge.h"

#include "engine/platform/Java.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::JavaClass;
using engine::JavaObject;
using engine::JavaRecorder;

// The tests index the call log from 0, so each needs it empty at the start.
class JavaBridgeTest : public engine::testing::EngineTest {};

TEST_F(JavaBridgeTest, RecordsStaticAndInstanceCallsWithTheirArguments) {
    {
        // The inner scope destroys both wrappers before the release logs are checked below.
        JavaClass cls("com.example.Plugin");
        // Nothing is scripted, so the default backend answers with a new object that bears the
        // name of the called class. That is why both release logs show the same name.
        JavaObject obj = cls.CallStatic<JavaObject>("GetInstans");
        ASSERT_TRUE(obj);
        // The braces and -1 arrive as a vector of 64-bit integers and an int, and the checks below
        // must ask for exactly those types.
        obj.Call("Run", std::vector<std::int64_t>{0, 5}, -1);
    }
    const auto& calls = JavaRecorder::Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].className, "com.example.Plugin");
    EXPECT_EQ(calls[0].object, 0);
    EXPECT_EQ(calls[0].method, "GetInstans");
    EXPECT_EQ(calls[1].method, "Run");
    EXPECT_NE(calls[1].object, 0);
    ASSERT_EQ(calls[1].args.size(), 2u);
    EXPECT_EQ(std::get<std::vector<std::int64_t>>(calls[1].args[0]), (std::vector<std::int64_t>{0, 5}));
    EXPECT_EQ(std::get<int>(calls[1].args[1]), -1);
    EXPECT_EQ(JavaRecorder::ReleasedObjects(), std::vector<std::string>{"com.example.Plugin"});
    EXPECT_EQ(JavaRecorder::ReleasedClasses(), std::vector<std::string>{"com.example.Plugin"});
}

TEST_F(JavaBridgeTest, ScriptedAnswersAndExceptions) {
    JavaRecorder::Answer("H", "exists", true);
    JavaRecorder::Answer("H", "text", std::string("abc"));
    JavaRecorder::Throw("H", "fail", "java.lang.RuntimeException");
    JavaClass cls("H");
    EXPECT_TRUE(cls.CallStatic<bool>("exists", "a.txt"));
    EXPECT_EQ(cls.CallStatic<std::string>("text"), "abc");
    // The empty answer to an unscripted call becomes an empty string.
    EXPECT_EQ(cls.CallStatic<std::string>("unscripted"), "");
    EXPECT_EQ(std::get<std::string>(JavaRecorder::Calls()[0].args[0]), "a.txt");
    EXPECT_THROW(cls.CallStatic("fail"), engine::JavaException);
}

TEST_F(JavaBridgeTest, ClassIsReleasedWhenTheCallThrows) {
    JavaRecorder::Throw("H", "fail", "boom");
    try {
        JavaClass cls("H");
        // The exception leaves the scope of `cls`, so its destructor runs before the handler and
        // logs the release.
        cls.CallStatic("fail");
    } catch (const engine::JavaException&) {
    }
    EXPECT_EQ(JavaRecorder::ReleasedClasses(), std::vector<std::string>{"H"});
}

TEST_F(JavaBridgeTest, CurrentActivityIsOneObject) {
    JavaObject a = JavaObject::CurrentActivity();
    a.Call("setCreateRoleTimeStamp", std::int64_t{1700000000});
    // The second request must give the id that the recorded call carried, which holds because the
    // backend keeps its activity handle.
    EXPECT_EQ(JavaRecorder::Calls()[0].object, engine::JavaBridge::CurrentActivity().id);
}

}  // namespace
