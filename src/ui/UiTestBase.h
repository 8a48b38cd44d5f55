#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetTestHooks.h"
#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "resources/RsLoadManager.h"
#include "ui/UIClassRegistry.h"

/// A test with the resource loader installed on the built-in resources (test assets first).
/// A screen class registered under a path that another class already holds fails the test:
/// the first registration wins, so a stand-in there would never open.
class UiTestBase : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ignoredRegistration = UIClassRegistry::RegistrationIgnored().Add(
            [](const std::string& path, const std::string& kept, const std::string& ignored) {
                ADD_FAILURE() << ignored << " registered " << path << ", which " << kept
                              << " already holds: it never opens there";
            });
        auto c = std::make_shared<NuvoFramework::FrameworkConfig>();
        c->resLoadType = NuvoFramework::ResLoadType::Resource;
        NuvoFramework::FrameworkConfig::SetInstance(c);
        RsLoadManager& m = RsLoadManager::Instance();
        GameDriver::Instance()->StartRoutine(m.Install());
        engine::Loop::RunUntil([&] { return m.IsInstallEnd; }, 600);
    }
    void TearDown() override {
        UIClassRegistry::RegistrationIgnored().Remove(ignoredRegistration);
        EngineTest::TearDown();
    }

private:
    engine::HandlerKey ignoredRegistration;
};
