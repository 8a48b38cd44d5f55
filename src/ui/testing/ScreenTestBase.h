#pragma once
#include <gtest/gtest.h>

#include <string>

#include "config/FormulaTables.h"
#include "config/LanguageConfig.h"
#include "engine/core/Loop.h"
#include "engine/core/Shader.h"
#include "engine/ui/Graphic.h"
#include "framework/CSExtention.h"
#include "framework/TimeTools.h"
#include "ui/core/UIManager.h"
#include "ui/core/UiComponents.h"
#include "ui/core/UiScreenSlots.h"
#include "ui/testing/UiTestBase.h"

/// A test of screens and widgets: the UI components and screen classes registered, the
/// grey material loadable as in the game, the language table given by the test, and the
/// screen manager installed on request.
class ScreenTestBase : public UiTestBase {
protected:
    void SetUp() override {
        UiTestBase::SetUp();
        UiComponents::Register();
        UiScreenSlots::Regist();
        TimeTools::Instance();
        FormulaTables::Install();
        CSExtention::LoadShaderFunc = [](const std::string& path) {
            return RsLoadManager::Instance().Load<engine::Shader>(path);
        };
    }
    /// Whether `graphic` wears the shared grey material; a test that asks has it loaded, so
    /// grey and normal can be told apart.
    static bool Grey(const engine::Graphic* graphic) {
        const engine::Material* grey = CSExtention::GetGrayMat();
        EXPECT_NE(grey, nullptr) << "no grey material to compare with";
        return graphic && grey && graphic->material() == grey;
    }
    /// Rows of the language table ("id,CN,TC,VI,EN,TH,KR" lines).
    static void SetLanguages(const std::string& rows) {
        LanguageConfig::SetString("ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n" +
                                  rows);
    }
    static void InstallScreens() {
        UIManager& m = UIManager::Instance();
        m.LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Get(path); };
        m.Install();
    }
    /// Runs the loop for `seconds` in steps of 0.05 s.
    static void Play(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) engine::Loop::Step(0.05);
    }
};
