#include "resources/WebRequestLoadList.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/GameDriver.h"

namespace {

using engine::testing::LoopbackServer;
using engine::testing::StepUntil;

class WebRequestLoadListTest : public engine::testing::EngineTest {
protected:
    LoopbackServer server;
    std::vector<std::string> events;
    int allDone = 0;

    std::unique_ptr<WebRequestLoadList> Start(std::vector<std::string> paths) {
        return std::make_unique<WebRequestLoadList>(
            std::move(paths), [this](const std::string& p) { return server.base() + p; },
            [this](const std::string& p, const WebRequestLoadList::Request& r) {
                events.push_back("ok " + p + " " + r->text() + " @" + std::to_string(Frame()));
            },
            [this](const std::string& p, const WebRequestLoadList::Request&) {
                events.push_back("error " + p + " @" + std::to_string(Frame()));
            },
            [this] {
                ++allDone;
                events.push_back("all @" + std::to_string(Frame()));
            });
    }
    int Frame() const { return frame; }
    void Step() {
        ++frame;
        engine::Loop::Step(1.0 / 30);
    }
    /// Waits, without running frames, until every outstanding request is done.
    static bool AllDone(const WebRequestLoadList& batch) {
        for (int i = 0; i < 5000; ++i) {
            bool done = true;
            for (const auto& pair : batch.webRequestList) done = done && pair.second->isDone();
            if (done) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    std::size_t Subscribers() const { return GameDriver::Instance()->UpdateEventHandler.Count(); }

    int frame = 0;
};

TEST_F(WebRequestLoadListTest, EmptyListIsDoneAtTheFirstFrameAndUnsubscribes) {
    auto batch = Start({});
    EXPECT_EQ(Subscribers(), 1u);
    EXPECT_EQ(allDone, 0);
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"all @1"}));
    EXPECT_EQ(Subscribers(), 0u);
    Step();
    EXPECT_EQ(allDone, 1);
}

TEST_F(WebRequestLoadListTest, SameFrameCompletionsComeInStartOrderAndFailuresCount) {
    std::atomic<bool> secondServed = false, releaseLast = false;
    server.server.Get("/first", [&](const httplib::Request&, httplib::Response& res) {
        // Finishes after the second one, so the report order is the start order.
        while (!secondServed) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        res.set_content("A", "text/plain");
    });
    server.server.Get("/second", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content("B", "text/plain");
        secondServed = true;
    });
    server.server.Get("/last", [&](const httplib::Request&, httplib::Response& res) {
        for (int i = 0; i < 5000 && !releaseLast; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        res.set_content("C", "text/plain");
    });
    auto batch = Start({"/first", "/missing", "/second", "/last"});
    ASSERT_EQ(batch->webRequestList.size(), 4u);
    EXPECT_EQ(batch->webRequestList[0].second->timeout, 60);

    // Everything but the held request has finished before the next frame runs.
    for (int i = 0; i < 5000; ++i) {
        int done = 0;
        for (int j = 0; j < 3; ++j) done += batch->webRequestList[j].second->isDone() ? 1 : 0;
        if (done == 3) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"ok /first A @1", "error /missing @1", "ok /second B @1"}));
    EXPECT_EQ(batch->CurNum(), 3);
    EXPECT_FALSE(batch->IsComplented());
    EXPECT_EQ(batch->webRequestList.size(), 1u);

    releaseLast = true;
    ASSERT_TRUE(AllDone(*batch));
    Step();
    EXPECT_EQ(events.size(), 5u);
    EXPECT_EQ(events[3], "ok /last C @2");
    EXPECT_EQ(events[4], "all @2");
    EXPECT_TRUE(batch->IsComplented());
    EXPECT_EQ(Subscribers(), 0u);
}

TEST_F(WebRequestLoadListTest, ConnectionErrorIsReportedAsAnErrorAndFinishes) {
    std::string deadBase;
    {
        LoopbackServer gone;
        deadBase = gone.base();
    }
    WebRequestLoadList batch({deadBase + "/x"}, nullptr, nullptr,
                             [this](const std::string& p, const WebRequestLoadList::Request&) {
                                 events.push_back("error " + p);
                             },
                             [this] { ++allDone; });
    ASSERT_TRUE(StepUntil([&] { return allDone == 1; }));
    EXPECT_EQ(events, (std::vector<std::string>{"error " + deadBase + "/x"}));
}

TEST_F(WebRequestLoadListTest, StoppedBatchesNeverReport) {
    server.Serve("/a", "A");
    auto cleared = Start({"/a"});
    GameDriver::Instance()->ClearAll();
    auto dropped = Start({"/a"});
    std::vector<WebRequestLoadList::Request> held = {dropped->webRequestList[0].second};
    dropped.reset();
    EXPECT_EQ(Subscribers(), 0u);
    ASSERT_TRUE(AllDone(*cleared));
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(cleared->CurNum(), 0);
    EXPECT_TRUE(held[0]->disposed());
}

TEST_F(WebRequestLoadListTest, InitePlacesANewBatchOverOneStillRunning) {
    server.Serve("/a", "A");
    server.Serve("/b", "B");
    WebRequestLoadList batch;
    batch.Inite({"/a"}, [this](const std::string& p) { return server.base() + p; },
                [this](const std::string& p, const WebRequestLoadList::Request&) { events.push_back("first " + p); },
                nullptr, nullptr);
    batch.Inite({"/b"}, [this](const std::string& p) { return server.base() + p; },
                [this](const std::string& p, const WebRequestLoadList::Request&) { events.push_back("second " + p); },
                nullptr, [this] { ++allDone; });
    EXPECT_EQ(Subscribers(), 1u);
    ASSERT_TRUE(StepUntil([&] { return allDone == 1; }));
    EXPECT_EQ(events, (std::vector<std::string>{"second /b"}));
    EXPECT_EQ(batch.Count, 1);
}

}  // namespace
