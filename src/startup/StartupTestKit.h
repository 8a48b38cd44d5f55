#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/ThreadPool.h"
#include "engine/platform/WebRequest.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/SampleData.h"
#include "framework/FrameworkConfigFile.h"
#include "platform/sdkstub/ZarnetSdkStandIn.h"
#include "startup/FrameworkController.h"
#include "startup/LoadingStart.h"
#include "ui/core/UIManager.h"
#include "ui/testing/ScreenClassScope.h"

namespace startup_test {

/// The first scene on the sample data, with the SDK stand-in behind the Java bridge.
class StartupTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetStreamingAssetsPath(engine::testing::SampleDataDir());
        sdk = std::make_shared<sdkstub::ZarnetSdkStandIn>();
        engine::JavaBridge::SetBackend(sdk);
    }
    /// The statistics events that reached the SDK, each as "name parameters".
    static std::vector<std::string> Dots() {
        std::vector<std::string> out;
        for (const auto& c : engine::JavaRecorder::Calls()) {
            if (c.method != "trackEvent" || c.args.size() < 2) continue;
            const auto* name = std::get_if<std::string>(&c.args[0]);
            const auto* params = std::get_if<std::string>(&c.args[1]);
            if (name && params) out.push_back(*name + " " + *params);
        }
        return out;
    }
    static bool Showing(const std::string& path) {
        auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }
    static std::size_t InitDots() {
        std::size_t n = 0;
        for (const auto& d : Dots()) n += d.rfind("init ", 0) == 0;
        return n;
    }
    /// Frames until the loading closed. Each frame first lets the record and file reads
    /// on other threads finish (briefly), so a busy machine does not change how many
    /// frames the loading takes.
    static bool LoadingEnds(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (FrameworkController::Instance().IsLoadingEnd) return true;
            engine::ThreadPool::WaitIdleFor(0.25);
            engine::WebRequest::WaitIdleFor(0.25);
            engine::Loop::Step(1.0 / 30);
        }
        return FrameworkController::Instance().IsLoadingEnd;
    }
    /// The sample data copied into the test's folder with its framework config changed by
    /// `edit`; the packaged files are read from the copy. Returns its folder.
    std::string PackagedCopy(const std::function<void(NuvoFramework::FrameworkConfig&)>& edit) {
        const std::string packaged = tempDir + "/packaged";
        std::filesystem::copy(engine::testing::SampleDataDir(), packaged, std::filesystem::copy_options::recursive);
        const std::string path = packaged + "/" + NuvoFramework::FrameworkConfig::FolderName +
                                 NuvoFramework::FrameworkConfig::FileName;
        auto config = NuvoFramework::FrameworkConfigFile::Read(engine::File::ReadAllBytes(path).value_or(engine::Bytes{}));
        EXPECT_TRUE(config) << path;
        if (!config) return packaged;
        edit(*config);
        EXPECT_TRUE(engine::File::WriteAllBytes(path, NuvoFramework::FrameworkConfigFile::Write(*config)));
        engine::Application::SetStreamingAssetsPath(packaged);
        return packaged;
    }
    /// The first scene, run until the loading closed.
    void Launch() {
        LoadingStart::BuildFirstScene();
        ASSERT_TRUE(LoadingEnds());
    }
    std::shared_ptr<sdkstub::ZarnetSdkStandIn> sdk;

private:
    ScreenClassScope screenClasses_;
};

}  // namespace startup_test
