#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetTestHooks.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "resources/RsLoadManager.h"
#include "ui/testing/ScreenClassScope.h"

/// A test with the resource loader installed on the built-in resources (test assets first);
/// the screen classes it adds go with it, and a stand-in shadowed by another class fails it.
class UiTestBase : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto c = std::make_shared<NuvoFramework::FrameworkConfig>();
        c->resLoadType = NuvoFramework::ResLoadType::Resource;
        NuvoFramework::FrameworkConfig::SetInstance(c);
        RsLoadManager& m = RsLoadManager::Instance();
        GameDriver::Instance()->StartRoutine(m.Install());
        engine::Loop::RunUntil([&] { return m.IsInstallEnd; }, 600);
    }

private:
    ScreenClassScope screenClasses_;
};
