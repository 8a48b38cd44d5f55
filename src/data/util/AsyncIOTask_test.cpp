/*
 * Checks the file and stream tasks of `AsyncIOTask` against real files in `tempDir` and a string
 * stream. Each test blocks on the returned task, either through `Finish` for its value or with
 * `Wait` to look at the fault.
 */
#include "data/util/AsyncIOTask.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"

namespace {

class AsyncIOTaskTest : public engine::testing::EngineTest {};

engine::Bytes B(std::string_view s) { return engine::Crypto::ToBytes(s); }

// Waits before taking the result, and also serves `Task<void>`, where the return expression is
// void.
template <class T>
T Finish(engine::Task<T> t) {
    t.Wait();
    return t.Result();
}

TEST_F(AsyncIOTaskTest, WriteThenReadGivesTheBytesAndAnEmptyFileAnEmptyArray) {
    const std::string path = tempDir + "/a.bin";
    Finish(AsyncIOTask::Write(path, B("hello")));
    EXPECT_EQ(Finish(AsyncIOTask::Read(path)), B("hello"));
    // Written from the start without shortening the file.
    Finish(AsyncIOTask::Write(path, B("HE")));
    EXPECT_EQ(Finish(AsyncIOTask::Read(path)), B("HEllo"));

    // An empty file must give an empty array and no fault, unlike a missing one.
    ASSERT_TRUE(engine::File::WriteAllBytes(tempDir + "/empty", {}));
    EXPECT_TRUE(Finish(AsyncIOTask::Read(tempDir + "/empty")).empty());
}

TEST_F(AsyncIOTaskTest, AMissingFileFaultsTheTask) {
    auto t = AsyncIOTask::Read(tempDir + "/none");
    t.Wait();
    EXPECT_TRUE(t.IsFaulted());
    bool called = false;
    // `called` is captured by reference, so the wait below must come before it is read or goes out
    // of scope.
    auto r = AsyncIOTask::TaskRunRead(tempDir + "/none", [&](const engine::Bytes&) { called = true; });
    r.Wait();
    EXPECT_TRUE(r.IsFaulted());
    EXPECT_FALSE(called);
}

TEST_F(AsyncIOTaskTest, AStreamIsReadFromWhereItStandsIntoAnArrayOfItsLength) {
    auto stream = std::make_shared<std::istringstream>("abcdef");
    stream->seekg(2);
    // Four bytes remain from position 2, but the array has the full length of 6, so two zero bytes
    // follow "cdef".
    engine::Bytes expected = B("cdef");
    expected.resize(6, 0);
    EXPECT_EQ(Finish(AsyncIOTask::Read(stream)), expected);
}

}  // namespace
