#include <gtest/gtest.h>

#include "data/persistence/LocalDataManager.h"
#include "data/persistence/RecordWriter.h"
#include "data/progression/MainLevelManager.h"
#include "engine/assets/AssetTestHooks.h"
#include "resources/RsLoadManager.h"
#include "startup/StartupTestKit.h"

namespace {

/// The sample data with its framework config switched to bundles, and the background
/// read of the "battle" bundle held back until the test lets it go.
class BundleWaitTest : public startup_test::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        std::string folder;
        const std::string packaged = PackagedCopy([&folder](NuvoFramework::FrameworkConfig& c) {
            c.resLoadType = NuvoFramework::ResLoadType::AssetBundle;
            folder = c.ABFolderName;
        });
        held = packaged + "/" + folder + "/battle";
        engine::AssetTestHooks::Hold(held);
        // Frames come faster than real time here: no wait may time out into its prompt.
        FrameworkController::WaitTimeOutSeconds = 3600;
    }
    void TearDown() override {
        engine::AssetTestHooks::Release(held);  // no read may stay blocked past the test
        engine::WebRequest::WaitIdleFor(5);
        FrameworkController::WaitTimeOutSeconds = 30;
        StartupTest::TearDown();
    }
    /// Frames until `done`; the reads of other threads settle first, but the held one is
    /// not waited for.
    static bool StepUntil(const std::function<bool()>& done, int maxFrames = 1500) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine::ThreadPool::WaitIdleFor(0.25);
            engine::WebRequest::WaitIdleFor(0.02);
            engine::Loop::Step(1.0 / 30);
        }
        return done();
    }
    static bool LoadingClosed() { return FrameworkController::Instance().IsLoadingEnd; }
    std::string held;
};

TEST_F(BundleWaitTest, OnlyAPlayerPastTheFirstStageWaitsForEveryBundle) {
    const std::string preStart = ">>>>执行预加载或初始化";
    // On the first stage the loading closes while the bundle is still on its way.
    LoadingStart::BuildFirstScene();
    ASSERT_TRUE(StepUntil(LoadingClosed));
    ASSERT_TRUE(RsLoadManager::Instance().IsLoadFirstEnd()) << "the bundle loader is the one installed";
    EXPECT_FALSE(RsLoadManager::Instance().IsLoadAllEnd());

    MainLevelManager::Instance().LocalData()->currentStage = 100002;
    MainLevelManager::Instance().LocalData()->SaveFlag();
    MainLevelManager::Instance().LocalData()->SaveImmit();
    RecordWriter::WaitIdle();
    FrameworkController::Instance().RestartGame();
    FrameworkController& controller = FrameworkController::Instance();
    ASSERT_TRUE(StepUntil([&] { return controller.LoadingPro >= 99; }));
    engine::Loop::StepFrames(60, 1.0 / 30);
    EXPECT_EQ(MainLevelManager::Instance().CurStage(), 100002);
    EXPECT_FALSE(controller.IsLoadingEnd);
    EXPECT_EQ(controller.LoadingPro, 99);
    EXPECT_EQ(LinesWith(preStart).size(), 1u) << "the script entries wait behind the bundles";

    engine::AssetTestHooks::Release(held);
    ASSERT_TRUE(StepUntil(LoadingClosed));
    EXPECT_TRUE(RsLoadManager::Instance().IsLoadAllEnd());
    EXPECT_EQ(LinesWith(preStart).size(), 2u);
}

}  // namespace
