#include "framework/FirstLoadHelp.h"

#include <thread>

#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/GameDriver.h"

namespace {

class FirstLoadHelpTest : public engine::testing::EngineTest {
protected:
    void Run(engine::Routine r) {
        auto h = GameDriver::Instance()->StartRoutine(std::move(r));
        ASSERT_TRUE(engine::testing::StepUntil([&] { return !engine::Routines::IsRunning(h); }));
    }
    engine::testing::LoopbackServer server;
};

TEST_F(FirstLoadHelpTest, WebAssetHandlersAndDisposal) {
    server.Serve("/ok", "body");
    std::string got;
    FirstLoadHelp::Request kept;
    Run(FirstLoadHelp::ILoadWebAsset(
        server.base() + "/ok", [&](const FirstLoadHelp::Request& r) { got = r->text(), kept = r; }, nullptr));
    EXPECT_EQ(got, "body");
    EXPECT_TRUE(kept->disposed());
    EXPECT_TRUE(Logged("LoadAsset >路径:  >>AbsoluteUri : " + server.base() + "/ok  >>AbsolutePath: /ok  >>LocalPath: /ok"));

    int errors = 0;
    Run(FirstLoadHelp::ILoadWebAsset(server.base() + "/none", nullptr, [&](const FirstLoadHelp::Request&) { ++errors; }));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(Logged(" LeadLoadHelp >Error: ProtocolError " + server.base() + "/none"));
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
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events.back(), "done");
    EXPECT_EQ(std::count(events.begin(), events.end(), "error missing"), 1);

    bool done = false;
    auto h = GameDriver::Instance()->StartRoutine(FirstLoadHelp::LoadAllWebPath({}, nullptr, nullptr, nullptr, [&] { done = true; }));
    EXPECT_TRUE(done);
    EXPECT_FALSE(engine::Routines::IsRunning(h));
}

TEST_F(FirstLoadHelpTest, FileReadsOnWorkerHandlerOnMain) {
    int errors = 0;
    std::optional<std::string> text;
    auto h = GameDriver::Instance()->StartRoutine(FirstLoadHelp::ILoadFileData(
        tempDir + "/none", [&](const std::string& t) { text = t; }, [&] { ++errors; }));
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(engine::Routines::IsRunning(h));
    engine::Loop::Step(1.0 / 30);
    EXPECT_FALSE(engine::Routines::IsRunning(h));
    EXPECT_FALSE(text);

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
