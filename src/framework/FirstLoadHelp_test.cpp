/*
 * Checks the start-up helpers against a loopback server and a temporary folder. Routines are
 * started on `GameDriver` and the loop is stepped by hand, so a test can tell what happens at the
 * start, in a handler and a frame later. The handlers record into locals captured by reference,
 * which are compared once the routine has ended. Some cases go through the framework config, which
 * the address test replaces for each combination.
 */
#include "framework/FirstLoadHelp.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"

namespace {

// GoogleTest builds a new fixture for each test, so the paths served in one don't reach the next.
class FirstLoadHelpTest : public engine::testing::EngineTest {
protected:
    void Run(engine::Routine r) {
        auto h = GameDriver::Instance()->StartRoutine(std::move(r));
        // A failed ASSERT leaves only this function, so after a time-out the calling test still
        // goes on to its own checks.
        ASSERT_TRUE(engine::testing::StepUntil([&] { return !engine::Routines::IsRunning(h); }));
    }
    engine::testing::LoopbackServer server;
};

TEST_F(FirstLoadHelpTest, WebAssetHandlersAndDisposal) {
    server.Serve("/ok", "body");
    std::string got;
    // Keeps the request object alive past the routine so that its disposed flag can be read; the
    // text is taken inside the handler, before the disposal.
    FirstLoadHelp::Request kept;
    Run(FirstLoadHelp::ILoadWebAsset(
        server.base() + "/ok", [&](const FirstLoadHelp::Request& r) { got = r->text(), kept = r; }, nullptr));
    EXPECT_EQ(got, "body");
    EXPECT_TRUE(kept->disposed());
    EXPECT_TRUE(Logged("LoadAsset >路径:  >>AbsoluteUri : " + server.base() + "/ok  >>AbsolutePath: /ok  >>LocalPath: /ok"));

    int errors = 0;
    // The server does answer for an unserved path, but with an HTTP error, hence `ProtocolError`
    // and not `ConnectionError`.
    Run(FirstLoadHelp::ILoadWebAsset(server.base() + "/none", nullptr, [&](const FirstLoadHelp::Request&) { ++errors; }));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Logged(" LeadLoadHelp >Error: ProtocolError " + server.base() + "/none"));
}

// The addresses of a list's files are built from a base read once: each one is the
// address the file has on its own, whatever the base and the name hold.
TEST_F(FirstLoadHelpTest, AddressesBuiltFromOneBaseAreTheFilesOwn) {
    // Bases with and without a scheme take different branches of `StreamAssetPaths`; escapes,
    // blanks, a query and trailing slashes test the joint.
    const char* bases[] = {
        "file:///data/remote", "file:///data/re mote%20x/", "FILE://host/a%2Fb", "http://host:8080/base",
        "https://host", "http://host/list?v=1", "http://host/a%25/", "/packaged data", "relative/folder", "",
    };
    // Doubled and broken escapes show a wrong number of unescape passes: one pass turns "x%2520y"
    // into "x%20y", a second would make it "x y".
    const char* paths[] = {
        "Config/x.json", "a b/c%20d.bin", "x%2520y", "q?v=2", "%", "a%zz%4", "%41%", "/lead", "", "ü/é.txt", "../up",
    };
    for (const char* base : bases) {
        // The same base goes into the remote setting and the streaming folder, so both values of
        // the flag are tested with it.
        for (bool remote : {true, false}) {
            auto config = std::make_shared<NuvoFramework::FrameworkConfig>();
            config->UseRemotePersistantPath = remote;
            config->RemoteUrlConfig = base;
            NuvoFramework::FrameworkConfig::SetInstance(config);
            engine::Application::SetStreamingAssetsPath(base);
            // Taken after the config is set, because the base is read in this call and not when a
            // path is added.
            const auto address = FirstLoadHelp::StreamAssetPaths();
            for (const char* path : paths)
                EXPECT_EQ(address(path), FirstLoadHelp::GetStreamAssetPath(path)) << base << " + " << path;
        }
    }
}

TEST_F(FirstLoadHelpTest, BatchReportsEachThenAllDone) {
    server.Serve("/a", "A");
    server.Serve("/b", "B");
    std::vector<std::string> events;
    Run(FirstLoadHelp::LoadAllWebPath(
        {"a", "missing", "b"}, [&](const std::string& p) { return server.base() + "/" + p; },
        [&](const std::string& p, const FirstLoadHelp::Request& r) { events.push_back("ok " + p + r->text()); },
        [&](const std::string& p, const FirstLoadHelp::Request&) { events.push_back("error " + p); },
        [&] { events.push_back("done"); }));
    // Three paths and one "done" make four events. Answers may come in any order, so only the last
    // place is fixed.
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events.back(), "done");
    EXPECT_EQ(std::count(events.begin(), events.end(), "error missing"), 1);

    bool done = false;
    // An empty list finishes inside `StartRoutine`, without a step of the loop, and leaves the
    // null arguments untouched.
    auto h = GameDriver::Instance()->StartRoutine(FirstLoadHelp::LoadAllWebPath({}, nullptr, nullptr, nullptr, [&] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_FALSE(engine::Routines::IsRunning(h));
}

// The single read waits 3 s, each batch read 60 s; the batch sends every read before any
// answer comes back (the server answers none until all three arrived).
TEST_F(FirstLoadHelpTest, TimeOutsAndTheBatchSendsEveryReadAtOnce) {
    server.Serve("/one", "1");
    int single = 0;
    Run(FirstLoadHelp::ILoadWebAsset(server.base() + "/one", [&](const FirstLoadHelp::Request& r) { single = r->timeout; },
                                     nullptr));
    EXPECT_EQ(single, 3);

    std::mutex lock;
    std::condition_variable arrived;
    int waiting = 0;
    // Runs on the server's threads, so `lock` guards `waiting`; the wait releases it and lets the
    // other requests in. If the reads went out one by one, the first would wait 5 s with `waiting`
    // at 1 and answer 503, the second likewise at 2, and only the third would get 200, leaving
    // `ok` with "c=c" alone.
    server.server.Get(R"(/held/(\w+))", [&](const httplib::Request& req, httplib::Response& res) {
        std::unique_lock guard(lock);
        ++waiting;
        arrived.notify_all();
        const bool all = arrived.wait_for(guard, std::chrono::seconds(5), [&] { return waiting >= 3; });
        res.status = all ? 200 : 503;
        res.set_content(req.matches[1].str(), "text/plain");
    });
    std::vector<std::string> ok;
    std::vector<int> timeouts;
    bool done = false;
    Run(FirstLoadHelp::LoadAllWebPath(
        {"a", "b", "c"}, [&](const std::string& p) { return server.base() + "/held/" + p; },
        [&](const std::string& p, const FirstLoadHelp::Request& r) {
            ok.push_back(p + "=" + r->text());
            timeouts.push_back(r->timeout);
        },
        nullptr, [&] { done = true; }));
    EXPECT_TRUE(done);
    // Sorted because the order of the answers isn't fixed.
    std::sort(ok.begin(), ok.end());
    EXPECT_EQ(ok, (std::vector<std::string>{"a=a", "b=b", "c=c"})) << "all three were in flight together";
    EXPECT_EQ(timeouts, (std::vector<int>{60, 60, 60}));
}

TEST_F(FirstLoadHelpTest, FileReadsOnWorkerHandlerOnMain) {
    int errors = 0;
    std::optional<std::string> text;
    auto h = GameDriver::Instance()->StartRoutine(FirstLoadHelp::ILoadFileData(
        tempDir + "/none", [&](const std::string& t) { text = t; }, [&] { ++errors; }));
    // The missing file is reported during the start, before any step; the routine itself then
    // lasts one more frame.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(engine::Routines::IsRunning(h));
    engine::Loop::Step(1.0 / 30);
    EXPECT_FALSE(engine::Routines::IsRunning(h));
    EXPECT_FALSE(text);

    // Creates the folder "sub" too. The empty file must reach the handler as an empty text, unlike
    // the missing one, which leaves `text` unset.
    FirstLoadHelp::SaveAsset2LocalFile(tempDir + "/sub/empty.txt", {});
    const auto main = std::this_thread::get_id();
    std::thread::id handlerThread;
    Run(FirstLoadHelp::ILoadFileData(
        tempDir + "/sub/empty.txt", [&](const std::string& t) { text = t, handlerThread = std::this_thread::get_id(); },
        nullptr));
    EXPECT_EQ(text, "");
    EXPECT_EQ(handlerThread, main);
}

}  // namespace
