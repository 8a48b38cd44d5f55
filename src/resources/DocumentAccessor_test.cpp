/*
 * Checks the reading half of DocumentAccessor: the blocking reads, the routines and the helpers
 * for plain files. The same relative path gets different text in the packaged and the persistent
 * folder, so the text that comes back tells which folder was read. SetPersistent chooses the
 * source for the routines, and Run drives a routine to its end before the test looks at what the
 * callbacks collected.
 */
#include "resources/DocumentAccessor.h"

#include <filesystem>

#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/FirstLoadHelp.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "resources/AssetPathManager.h"

namespace {

class DocumentAccessorTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Log::SetEnable(true);
        // The space in the folder name makes the packaged reads prove that a path survives being
        // turned into a URI and back.
        packaged = tempDir + "/packaged dir";
        engine::Application::SetStreamingAssetsPath(packaged);
        Put(packaged + "/csv/A.csv", "packaged A");
        Put(packaged + "/csv/B.csv", "packaged B");
    }
    static void Put(const std::string& path, const std::string& text) {
        FirstLoadHelp::SaveAsset2LocalFile(path, engine::Bytes(text.begin(), text.end()));
    }
    // Replaces the whole configuration with a fresh one, so every setting other than this flag
    // returns to its default.
    void SetPersistent(bool on) {
        auto c = std::make_shared<NuvoFramework::FrameworkConfig>();
        c->UsePersistantPath = on;
        NuvoFramework::FrameworkConfig::SetInstance(c);
    }
    // Steps the engine until the routine has ended, which lets callbacks write to the caller's
    // locals by reference. A failed assertion here leaves only this helper; the calling test goes
    // on.
    void Run(engine::Routine r) {
        auto h = GameDriver::Instance()->StartRoutine(std::move(r));
        ASSERT_TRUE(engine::testing::StepUntil([&] { return !engine::Routines::IsRunning(h); }));
    }
    std::string packaged;
};

TEST_F(DocumentAccessorTest, SynchronousPackagedReadIgnoresTheFlagAndLogsNothing) {
    SetPersistent(true);
    // The flag is on and a persistent copy exists, so only a read that ignores both can return
    // "packaged A".
    Put(engine::Application::persistentDataPath() + "/csv/A.csv", "persistent A");
    EXPECT_EQ(DocumentAccessor::Instance().LoadStreamAsstesStr("csv/A.csv").value_or(""), "packaged A");
    const auto before = engine::Console::Lines().size();
    EXPECT_FALSE(DocumentAccessor::LoadStreamAsstesStr("csv/None.csv"));
    EXPECT_EQ(engine::Console::Lines().size(), before);
}

TEST_F(DocumentAccessorTest, RoutineReadFollowsTheFlag) {
    Put(engine::Application::persistentDataPath() + "/csv/A.csv", "persistent A");
    for (bool persistent : {true, false}) {
        SetPersistent(persistent);
        std::string got;
        bool after = false;
        // The two locals come in as reference parameters, which are kept in the coroutine's own
        // frame; captures would live in the lambda object instead.
        Run([](std::string& g, bool& a) -> engine::Routine {
            co_await DocumentAccessor::ILoadStreamAsstes("csv/A.csv", [&g](const std::string& t) { g = t; }, nullptr);
            a = !g.empty();  // the result is there in the statement after the routine
        }(got, after));
        EXPECT_EQ(got, persistent ? "persistent A" : "packaged A");
        EXPECT_TRUE(after);
    }
    int errors = 0;
    // The empty callback is spelled with its type because a bare nullptr would fit both the text
    // and the bytes overload. The loop above ended with the flag off, so this is a web read, and
    // the error line names the packaged URI.
    Run(DocumentAccessor::ILoadStreamAsstes("csv/None.csv", std::function<void(const std::string&)>(), [&] { ++errors; }));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Logged("  >Error: ConnectionError " + AssetPathManager::Instance().GetStreamAssetDataPath("csv/None.csv", true)));
}

TEST_F(DocumentAccessorTest, ListReadsGiveEntriesAndAllDoneLast) {
    for (bool persistent : {true, false}) {
        SetPersistent(persistent);
        const std::string root = persistent ? engine::Application::persistentDataPath() : packaged;
        Put(root + "/csv/A.csv", "A");
        Put(root + "/csv/Empty.csv", "");
        std::vector<std::string> events;
        // The last argument turns entry "A" into "csv/A.csv" for the read, while the callbacks
        // still receive "A". A failed entry must come without a text: "Missing!" is expected, and
        // "Missing?" would mean that one was passed.
        Run(DocumentAccessor::ILoadListStreamAsstes(
            {"A", "Missing", "Empty"},
            [&](const std::string& e, const std::optional<std::string>& t) { events.push_back(e + "=" + *t); },
            [&](const std::string& e, const std::optional<std::string>& t) { events.push_back(e + (t ? "?" : "!")); },
            [&] { events.push_back("done"); }, [](const std::string& e) { return "csv/" + e + ".csv"; }));
        ASSERT_EQ(events.size(), 4u);
        EXPECT_EQ(events.back(), "done");
        // Worker reads are reported in list order, but web reads as they complete, so the full
        // sequence is compared for the persistent case only. "Empty=" shows that an empty file
        // counts as a success.
        if (persistent) {
            EXPECT_EQ(events, (std::vector<std::string>{"A=A", "Missing!", "Empty=", "done"}));
        }
        EXPECT_EQ(std::count(events.begin(), events.end(), "Missing!"), 1);
    }
}

TEST_F(DocumentAccessorTest, TaskRunAllMethodEndsOnMainAfterEveryAction) {
    // The counters are atomic because the actions and their end callback run on workers; `allEnd`
    // is a plain int because its callback runs on the main thread.
    std::atomic<int> ran{0}, ended{0};
    int allEnd = 0;
    const auto main = std::this_thread::get_id();
    std::atomic<bool> onWorker{true};
    std::vector<std::function<void()>> actions(5, [&] {
        ++ran;
        // The flag can only go from true to false, so a single action on the main thread is enough
        // to fail the test.
        if (std::this_thread::get_id() == main) onWorker = false;
    });
    // `allEnd` grows by 1 only if all five actions and all five end callbacks are already counted.
    // A call that came too early would leave 0, and a second one would give 2.
    Run(DocumentAccessor::TaskRunAllMethod(
        actions, [&](const std::function<void()>&) { ++ended; }, [&] { allEnd += ran == 5 && ended == 5; }));
    EXPECT_EQ(allEnd, 1);
    EXPECT_TRUE(onWorker);
}

TEST_F(DocumentAccessorTest, PlainFileHelpers) {
    const std::string persistent = engine::Application::persistentDataPath();
    const std::string cache = engine::Application::temporaryCachePath();
    Put(cache + "/LocalData/X.bin", "c");
    EXPECT_EQ(DocumentAccessor::CheckRoute("LocalData/X.bin"), "file://" + cache + "/LocalData/X.bin");
    Put(persistent + "/LocalData/X.bin", "p");
    EXPECT_EQ(DocumentAccessor::CheckRoute("LocalData/X.bin"), persistent + "/LocalData/X.bin");
    EXPECT_EQ(DocumentAccessor::CheckRoute("none.bin"), "file://" + packaged + "/none.bin");

    // The fallback "x" tells nullopt apart from the empty text expected for a missing file.
    EXPECT_EQ(DocumentAccessor::ReadFile(tempDir + "/none").value_or("x"), "");
    EXPECT_TRUE(Logged("文件不存在:" + tempDir + "/none"));
    Put(tempDir + "/lines.txt", "a\r\nb");
    // The text is rebuilt line by line: "\r\n" becomes "\n", and the last line gains a newline
    // that the file does not have.
    EXPECT_EQ(DocumentAccessor::ReadFile(tempDir + "/lines.txt").value_or(""), "a\nb\n");
    EXPECT_FALSE(DocumentAccessor::LoadFileDataBytes(tempDir + "/none"));
    EXPECT_TRUE(Logged("LoadFileDataBytes"));
    EXPECT_FALSE(DocumentAccessor::LoadFileDataStr(tempDir + "/none"));
}

}  // namespace
