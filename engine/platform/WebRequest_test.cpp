#include "engine/platform/WebRequest.h"

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/AssetTestHooks.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/LoopbackTlsServer.h"

namespace engine {
namespace {

class WebRequestTest : public testing::EngineTest {
protected:
    std::shared_ptr<WebRequest> Fetch(const std::string& url, int timeout = 3) {
        auto r = WebRequest::Get(url);
        r->timeout = timeout;
        r->SendWebRequest();
        r->WaitUntilDone();
        EXPECT_TRUE(r->isDone()) << url;
        return r;
    }
    testing::LoopbackServer server;
};

TEST_F(WebRequestTest, ResultKindsByAnswer) {
    server.Serve("/ok", "hello");
    server.Serve("/missing", "nope", 404);
    server.Serve("/broken", "bad", 500);
    struct Case {
        std::string url;
        WebRequestResult result;
        std::string error;
    } cases[] = {
        {server.base() + "/ok", WebRequestResult::Success, ""},
        {server.base() + "/missing", WebRequestResult::ProtocolError, "HTTP/1.1 404 Not Found"},
        {server.base() + "/broken", WebRequestResult::ProtocolError, "HTTP/1.1 500 Internal Server Error"},
        {"http://127.0.0.1:1/refused", WebRequestResult::ConnectionError, "Cannot connect to destination host"},
        {"file://" + tempDir + "/none.txt", WebRequestResult::ConnectionError, "Cannot connect to destination host"},
        {"ftp://127.0.0.1/x", WebRequestResult::ConnectionError, "Cannot resolve destination host"},
    };
    for (auto& c : cases) {
        auto r = Fetch(c.url);
        EXPECT_EQ(r->result(), c.result) << c.url;
        EXPECT_EQ(r->error(), c.error) << c.url;
    }
    EXPECT_EQ(Fetch(server.base() + "/ok")->text(), "hello");
}

// The same server answers a client that skips the check: only the certificate stops the request.
TEST_F(WebRequestTest, HttpsToAServerWhoseCertificateIsNotTrustedFails) {
    testing::LoopbackTlsServer tls;
    tls.Serve("/ok", "secret");
    httplib::SSLClient unchecked("127.0.0.1", tls.port());
    unchecked.enable_server_certificate_verification(false);
    auto direct = unchecked.Get("/ok");
    ASSERT_TRUE(direct);
    EXPECT_EQ(direct->body, "secret");

    auto r = Fetch(tls.base() + "/ok");
    EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(r->error(), "Unable to complete SSL connection: the server's certificate is not trusted");
    EXPECT_TRUE(r->data().empty());
}

TEST_F(WebRequestTest, ReadsHeaderAndBodyOfFileUriWithBlank) {
    server.server.Get("/dated", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", "Mon, 01 Jan 2024 00:00:00 GMT");
        res.set_content("x", "text/plain");
    });
    auto r = Fetch(server.base() + "/dated");
    EXPECT_EQ(r->GetResponseHeader("date").value_or(""), "Mon, 01 Jan 2024 00:00:00 GMT");
    EXPECT_FALSE(r->GetResponseHeader("X-None").has_value());

    std::filesystem::create_directories(tempDir + "/a b");
    std::ofstream(tempDir + "/a b/f.bin", std::ios::binary) << std::string("\x01\x00\x02", 3);
    auto f = Fetch("file://" + tempDir + "/a%20b/f.bin");
    ASSERT_EQ(f->result(), WebRequestResult::Success);
    EXPECT_EQ(f->data(), (Bytes{1, 0, 2}));
}

TEST_F(WebRequestTest, ABlockingSendAnswersAsASentOneDoes) {
    server.Serve("/ok", "hello");
    std::ofstream(tempDir + "/f.txt") << "text";
    for (const std::string& url : {server.base() + "/ok", "file://" + tempDir + "/f.txt", "file://" + tempDir + "/none"}) {
        auto sent = Fetch(url);
        auto blocking = WebRequest::Get(url);
        blocking->SendBlocking();
        ASSERT_TRUE(blocking->isDone()) << url;
        EXPECT_EQ(blocking->result(), sent->result()) << url;
        EXPECT_EQ(blocking->text(), sent->text()) << url;
        EXPECT_EQ(blocking->error(), sent->error()) << url;
        // Sending it again changes nothing.
        blocking->SendBlocking();
        blocking->SendWebRequest();
        EXPECT_EQ(blocking->text(), sent->text()) << url;
    }
}

TEST_F(WebRequestTest, SlowAnswerTimesOut) {
    server.server.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        res.set_content("late", "text/plain");
    });
    auto r = Fetch(server.base() + "/slow", 1);
    EXPECT_EQ(r->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(r->error(), "Request timeout");
}

TEST_F(WebRequestTest, CompletedComesOnTheMainThreadQueueAndNotAfterDispose) {
    server.Serve("/ok", "hello");
    auto r = WebRequest::Get(server.base() + "/ok");
    int completed = 0;
    auto op = r->SendWebRequest();
    op->completed.Add([&](AsyncOperation*) { ++completed; });
    while (!r->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(op->isDone());
    testing::StepUntil([&] { return op->isDone(); });
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(op->webRequest, r);

    auto dropped = WebRequest::Get(server.base() + "/ok");
    auto dropOp = dropped->SendWebRequest();
    dropOp->completed.Add([&](AsyncOperation*) { ++completed; });
    dropped->Dispose();
    while (!dropped->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Loop::StepFrames(3, 1.0 / 30);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(dropped->data().empty());
}

// The game sends a whole list at once and gives each request its own time-out: none may
// wait for another to end, also once the threads of an earlier batch are reused.
TEST_F(WebRequestTest, RequestsInFlightAllRunTogether) {
    constexpr int kTogether = 8;  // the most the loopback server itself serves at once
    std::mutex mutex;
    std::condition_variable arrived;
    int waiting = 0;
    server.server.Get("/gather", [&](const httplib::Request&, httplib::Response& res) {
        std::unique_lock lock(mutex);
        const int batch = waiting++ / kTogether;
        arrived.notify_all();
        const bool all =
            arrived.wait_for(lock, std::chrono::seconds(5), [&] { return waiting >= (batch + 1) * kTogether; });
        res.set_content(all ? "together" : "alone", "text/plain");
    });
    for (int batch = 0; batch < 2; ++batch) {
        std::vector<std::shared_ptr<WebRequest>> requests;
        for (int i = 0; i < kTogether; ++i) {
            requests.push_back(WebRequest::Get(server.base() + "/gather"));
            requests.back()->SendWebRequest();
        }
        for (auto& r : requests) {
            r->WaitUntilDone();
            EXPECT_EQ(r->text(), "together") << "batch " << batch;
        }
    }
}

// A start reads dozens of local files at once on a few threads: a read that stalls holds
// up neither the other reads nor a request to a server.
TEST_F(WebRequestTest, AStalledFileReadHoldsUpNoOtherRequest) {
    server.Serve("/ok", "hello");
    std::vector<std::shared_ptr<WebRequest>> reads;
    for (int i = 0; i < 30; ++i) {
        const std::string path = tempDir + "/f" + std::to_string(i) + ".txt";
        std::ofstream(path) << "file " << i;
        if (i == 0) AssetTestHooks::Hold(path);
        reads.push_back(WebRequest::Get("file://" + path));
        reads.back()->SendWebRequest();
    }
    auto web = Fetch(server.base() + "/ok");
    EXPECT_EQ(web->text(), "hello");
    for (int i = 1; i < 30; ++i) {
        reads[i]->WaitUntilDone();
        EXPECT_EQ(reads[i]->text(), "file " + std::to_string(i));
    }
    EXPECT_FALSE(reads[0]->isDone());
    AssetTestHooks::Release(tempDir + "/f0.txt");
    reads[0]->WaitUntilDone();
    EXPECT_EQ(reads[0]->text(), "file 0");
}

TEST_F(WebRequestTest, AnInlineTransferIsDoneWhenSentAndCompletesInTheQueuePhase) {
    std::ofstream(tempDir + "/a.txt") << "a";
    WebRequest::SetInlineTransfers(true);
    struct Restore {
        ~Restore() { WebRequest::SetInlineTransfers(false); }
    } restore;
    std::vector<std::string> order;
    auto first = WebRequest::Get("file://" + tempDir + "/a.txt");
    auto firstOp = first->SendWebRequest();
    firstOp->completed.Add([&](AsyncOperation*) { order.push_back("a"); });
    auto second = WebRequest::Get("file://" + tempDir + "/none.txt");
    second->SendWebRequest()->completed.Add([&](AsyncOperation*) { order.push_back("none"); });
    EXPECT_TRUE(first->isDone());
    EXPECT_EQ(first->text(), "a");
    EXPECT_EQ(second->result(), WebRequestResult::ConnectionError);
    EXPECT_FALSE(firstOp->isDone());
    EXPECT_TRUE(order.empty());
    Loop::Step(1.0 / 30);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "none"}));
}

}  // namespace
}  // namespace engine
