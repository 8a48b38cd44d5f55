#pragma once
#include <httplib.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Loop.h"

namespace engine::testing {

/// An HTTP server on 127.0.0.1 and a free port for one test; stopped on destruction.
class LoopbackServer {
public:
    LoopbackServer() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LoopbackServer() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    /// "http://127.0.0.1:<port>"
    std::string base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// Serves `body` at `path` with `status`.
    void Serve(const std::string& path, std::string body, int status = 200) {
        server.Get(path, [body, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "text/plain");
        });
    }

    httplib::Server server;

private:
    int port_ = 0;
    std::thread thread_;
};

/// Steps frames until `done` or about ten seconds of wall time passed; network work
/// needs real time, so each frame also yields a little.
inline bool StepUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
        Loop::Step(1.0 / 30);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

}  // namespace engine::testing
