#pragma once
#include <string>

#include "engine/platform/Application.h"
#include "engine/ui/UIRaycast.h"
#include "engine/ui/UITestHooks.h"
#include "screens/settings/SettingsScreenSlots.h"
#include "ui/widgets/ExComHitMessage.h"
#include "ui/testing/PaidScreenTestBase.h"

/// The settings group's screens over the fake store and the award flow, with the texts
/// they show in every language column.
class SettingsScreensTest : public PaidScreenTestBase {
protected:
    void SetUp() override {
        PaidScreenTestBase::SetUp();
        SetLanguages(Row(185, "bad code") + Row(186, "used code") + Row(500428, "switch") + Row(500429, "bind {0}") +
                     Row(500430, "bound") + Row(500431, "unbound") + Row(500152, "bind failed") +
                     Row(500443, "copied") + Row(500451, "owned") + Row(521073, "nothing") +
                     Row(510025, "reset?") + Row(510026, "all goes") + Row(510027, "no") + Row(510028, "yes") +
                     Row(500283, "kill {0}"));
        SettingsScreenSlots::Regist();
        InstallAwardScreens();
    }
    /// One language row with the same text in every column.
    static std::string Row(int id, const std::string& text) {
        std::string row = std::to_string(id);
        for (int i = 0; i < 6; ++i) row += "," + text;
        return row + "\n";
    }
    /// The newest toast's text, or "" when none plays.
    static std::string Toast() {
        return ExComHitMessage::poolActive.empty() ? "" : ExComHitMessage::poolActive.back()->text_Hit->text();
    }
    static bool ShowingNow(const char* path) {
        const auto* ui = UIManager::Instance().GetUIByName(path);
        return ui && ui->IsShowing();
    }
    static void Tap(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button) << "the template has the button";
        button->onClick().Invoke();
    }
    /// Where a finger finds the button: the middle of its rectangle lies on the screen and
    /// nothing drawn above covers it there.
    static void ExpectReachable(const engine::Ref<engine::Button>& button) {
        ASSERT_TRUE(button && button->gameObject()->IsActiveInTree()) << "the button shows";
        SCOPED_TRACE(button->gameObject()->name());
        engine::Vector2 p;
        ASSERT_TRUE(engine::UITestHooks::CenterOf(button->gameObject(), p));
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x <= engine::Screen::width() && p.y <= engine::Screen::height())
            << "on the screen: " << p.x << ", " << p.y;
        const engine::SceneObject* hit = engine::UIRaycast::Hit(p);
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->transform()->IsChildOf(button->transform())) << "it lands on " << hit->name();
    }
};
