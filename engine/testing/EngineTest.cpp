#include "engine/testing/EngineTest.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/ThreadCheck.h"
#include "engine/platform/Application.h"
#include "engine/testing/SampleData.h"

namespace engine::testing {

void EngineTest::SetUp() {
    BindMainThread();
    Console::SetEcho(false);
    auto base = std::filesystem::temp_directory_path() / ("hd_test_" + std::to_string(::getpid()));
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder a test, directly in the process's: a parameterised test's names hold '/'.
    std::string leaf = std::string(info->test_suite_name()) + "." + info->name();
    std::replace(leaf.begin(), leaf.end(), '/', '_');
    tempDir = (base / leaf).string();
    std::filesystem::remove_all(tempDir);
    std::filesystem::create_directories(tempDir + "/persistent");
    std::filesystem::create_directories(tempDir + "/cache");
    Application::SetPersistentDataPath(tempDir + "/persistent");
    Application::SetTemporaryCachePath(tempDir + "/cache");
    Application::SetStreamingAssetsPath(SampleDataDir());
    engine::Reset();
}

void EngineTest::TearDown() {
    engine::Reset();
    std::error_code ec;
    std::filesystem::remove_all(tempDir, ec);
    // The process's folder too once empty: ctest runs each test in a process of its own,
    // and a run would leave thousands of empty folders behind.
    std::filesystem::remove(std::filesystem::path(tempDir).parent_path(), ec);
}

std::vector<ConsoleLine> EngineTest::LinesWith(const std::string& needle) const {
    std::vector<ConsoleLine> out;
    for (auto& l : Console::Lines())
        if (l.text.find(needle) != std::string::npos) out.push_back(l);
    return out;
}

}  // namespace engine::testing
