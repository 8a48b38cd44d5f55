/*
 * Lets a test play whole starts of the update against real folders and a local web server. A test
 * fills the packaged folder, the persistent folder or the server's file map, picks the switches
 * with Configure, and runs steps through the controller or alone. Afterwards it reads the
 * persistent folder, the log, the requests the server recorded and the arguments of the two update
 * events. The server answers on its own threads, so the file map and the request record are used
 * under one mutex.
 */
#pragma once
// Test support of the update steps: a packaged folder, a persistent folder and a loopback
// server standing for the remote base address.
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "engine/platform/Application.h"
#include "engine/platform/Crypto.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "framework/InternalEvent.h"
#include "framework/MsgManager.h"
#include "resources/HotFixAB.h"
#include "resources/HotFixController.h"
#include "resources/HotFixOther.h"

namespace hotfix_testing {

namespace fs = std::filesystem;
using NuvoFramework::FrameworkConfig;

inline std::string Md5(const std::string& text) { return engine::Crypto::Md5Hex(engine::Crypto::ToBytes(text)); }

struct Row {
    std::string name;
    int version;
    std::string content;
};

/// A version list of the rows, each with the digest of its content.
inline std::string List(const std::vector<Row>& rows) {
    // The content itself is not written, only its digest. A test can therefore list one content
    // and serve another.
    std::string text = "AbName,Version,MD5\r\n";
    for (const Row& r : rows) text += r.name + "," + std::to_string(r.version) + "," + Md5(r.content) + "\r\n";
    return text;
}

/// A packaged folder, a persistent folder and a loopback server standing for the remote
/// base address, with the bundle and data-file steps queued as at start-up.
class HotFixStepsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Kept before the path is redirected, so that a test can switch back to the sample data
        // that comes with the project.
        sampleData = engine::Application::streamingAssetsPath();
        engine::Application::SetStreamingAssetsPath(tempDir + "/packaged");
        // The captured part after "/remote/" is the key into the file map: "/remote/ABPackages/a"
        // looks up "ABPackages/a".
        server.server.Get(R"(/remote/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex);
            // Recorded before the lookup, so requests that end in 404 are counted as well.
            requested.push_back(req.matches[1]);
            auto it = remote.find(req.matches[1]);
            if (it == remote.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "application/octet-stream");
        });
        for (auto id : {InternalEvent::REMOTE_UPDATE_ERROR, InternalEvent::HANDLING_REMOTE_RES})
            MsgManager::Instance().Register(id, MsgManager::MsgDelegate::Make([this, id](MsgArgs* m) {
                (id == InternalEvent::REMOTE_UPDATE_ERROR ? errors : handling).push_back(*m->args());
            }));
    }

    // Installs a completely new config, so anything not set here goes back to its default. The
    // persistent path is always on, since the controller does nothing without it.
    void Configure(bool remoteOn, bool force = false, bool zip = false) {
        auto config = std::make_shared<FrameworkConfig>();
        config->UsePersistantPath = true;
        config->UseRemotePersistantPath = remoteOn;
        // Must agree with the route registered in SetUp.
        config->RemoteUrlConfig = server.base() + "/remote";
        config->ForceUpdatePersistant = force;
        config->useZIP = zip;
        FrameworkConfig::SetInstance(config);
    }
    void Run(engine::Routine r) {
        auto h = GameDriver::Instance()->StartRoutine(std::move(r));
        ASSERT_TRUE(engine::testing::StepUntil([&] { return !engine::Routines::IsRunning(h); }));
        // Deletions run on workers; waiting for the pool keeps a test from looking at the disk too
        // early.
        engine::ThreadPool::WaitIdle();
    }
    /// Runs one step through the controller, as script code queues it.
    void StartOne(std::shared_ptr<IHotFix> step) {
        HotFixController::Queue queue;
        queue.push(std::move(step));
        Run(HotFixController::Instance().Excecute(queue));
    }
    // Creates new step objects each time, so a second call behaves like a new start of the game:
    // what carries over is on disk, not in the steps. Bundles go before data files.
    void Start() {
        HotFixController::Queue queue;
        queue.push(std::make_shared<HotFixAB>());
        queue.push(std::make_shared<HotFixOther>());
        Run(HotFixController::Instance().Excecute(queue));
    }

    static void Write(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        // Binary mode keeps "\r\n" as written, so the bytes on disk are those that the digests and
        // comparisons expect.
        std::ofstream(path, std::ios::binary) << text;
    }
    void Packaged(const std::string& rel, const std::string& text) { Write(tempDir + "/packaged/" + rel, text); }
    void Persistent(const std::string& rel, const std::string& text) { Write(tempDir + "/persistent/" + rel, text); }
    void Remote(const std::string& rel, const std::string& text) {
        std::lock_guard lock(mutex);
        remote[rel] = text;
    }
    std::string Read(const std::string& rel) const {
        auto text = engine::File::ReadAllText(tempDir + "/persistent/" + rel);
        return text ? *text : "<missing>";
    }
    // Counts exact paths since the record was last cleared. Not const, because it locks the mutex.
    int Requests(const std::string& rel) {
        std::lock_guard lock(mutex);
        return static_cast<int>(std::count(requested.begin(), requested.end(), rel));
    }

    /// Bundles a and b, a path list and two data files, packaged and on the server alike.
    void Sample() {
        // Both functions have the same signature, so one loop writes identical files to the
        // packaged folder and to the server.
        for (auto put : {&HotFixStepsTest::Packaged, &HotFixStepsTest::Remote}) {
            (this->*put)("ABPackages/a", "bundle a");
            (this->*put)("ABPackages/b", "bundle b");
            (this->*put)("ABPackages/ABVersion.csv", bundleList);
            (this->*put)("ABPackages/ABPath.csv", "AssetPath,BundleName\nX/Y,a\n");
            (this->*put)("Config/x.json", "x1");
            (this->*put)("DebugConfig/y.dat", "y1");
            (this->*put)("FileABVersion.txt", fileList);
        }
    }
    // Bundle rows carry bare names that live under "ABPackages/", while the rows of the data list
    // below carry paths from the data root.
    const std::string bundleList = List({{"a", 1, "bundle a"}, {"b", 1, "bundle b"}});
    const std::string fileList = List({{"Config/x.json", 1, "x1"}, {"DebugConfig/y.dat", 1, "y1"}});

    std::string sampleData;
    engine::testing::LoopbackServer server;
    std::mutex mutex;
    std::map<std::string, std::string> remote;
    std::vector<std::string> requested;
    // One entry per event, in order of arrival, each holding that event's arguments.
    std::vector<MsgArgs::Array> errors, handling;
};

}  // namespace hotfix_testing
