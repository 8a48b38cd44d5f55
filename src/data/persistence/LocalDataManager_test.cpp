/*
 * Runs the manager's install routine through the game driver and checks what it leaves behind: two
 * log lines, a working Vector2 converter and a list of one object, which an uninstall followed by
 * a second install brings back to one, not two.
 */
#include "data/persistence/LocalDataManager.h"

#include <gtest/gtest.h>

#include "data/json/JsonMapper.h"
#include "data/json/JsonValueTypes.h"
#include "engine/math/Vector2.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/GameDriver.h"

namespace {

class LocalDataManagerTest : public engine::testing::EngineTest {
protected:
    void Install() {
        GameDriver::Instance()->StartRoutine(LocalDataManager::Instance().Install());
        // Frames are stepped until the routine raises its flag. A failed ASSERT leaves only this
        // helper, and the calling test goes on.
        ASSERT_TRUE(engine::testing::StepUntil([] { return LocalDataManager::Instance().IsInstallEnd; }));
    }
};

TEST_F(LocalDataManagerTest, InstallRegistersTheConvertersBetweenItsLogLines) {
    Install();
    EXPECT_TRUE(Logged("LocalDataManager.Install  Start"));
    EXPECT_TRUE(Logged("LocalDataManager.Install  End"));
    EXPECT_EQ(data::JsonMapper::ToJson(engine::Vector2{1, 2}), R"({"x":1.0,"y":2.0})");
    EXPECT_EQ(LocalDataManager::Instance().LocalDataList.size(), 1u);
}

TEST_F(LocalDataManagerTest, UninstallDisposesEveryObjectAndASecondInstallStartsOver) {
    Install();
    // This pointer keeps the object alive after the list lets go of it, so its manager pointer can
    // still be read below.
    std::shared_ptr<BaseLocalData> first = LocalDataManager::Instance().LocalDataList.front();
    EXPECT_EQ(first->staticMng(), &LocalDataManager::Instance());
    LocalDataManager::Instance().Uninstall();
    EXPECT_TRUE(LocalDataManager::Instance().LocalDataList.empty());
    EXPECT_EQ(first->staticMng(), nullptr);
    Install();
    EXPECT_EQ(LocalDataManager::Instance().LocalDataList.size(), 1u);
}

}  // namespace
