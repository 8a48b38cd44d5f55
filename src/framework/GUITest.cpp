/*
 * Opens a developer panel after three presses in a row near the top value of the screen's y range.
 * Update measures the frame rate and counts the presses, and OnImmediateGui opens the panel at
 * three and then lets the function in Contents draw it. The open flag is static, so all instances
 * share it; Close clears it.
 */
#include "framework/GUITest.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"

bool& GUITest::IsGM() {
    static bool on = false;
    // A static initializer runs once, so the hook is added a single time however often IsGM is
    // called.
    static const bool hooked = [] {
        engine::AddResetHook([] { on = false; });
        return true;
    }();
    (void)hooked;
    return on;
}

std::function<void(GUITest&)>& GUITest::Contents() {
    static std::function<void(GUITest&)> contents;
    return contents;
}

void GUITest::Close() {
    _openType = OpenType::No;
    curPage = 0;
    curTable = -1;
    IsGM() = false;
}

#ifdef HD_DEVELOPER_PANEL

void GUITest::Awake() {
    const float screenWidth = static_cast<float>(engine::Screen::width());
    // Six columns and fifteen rows; each cell is 0.9 item and 0.1 gap. A width of 750 gives 125
    // per column, 112.5 for the item and 12.5 for the gap.
    widthItem = std::round(screenWidth / 6);
    heightItem = std::round(static_cast<float>(engine::Screen::height()) / 15);
    width = 0.9f * widthItem;
    height = 0.9f * heightItem;
    widthSpace = 0.1f * widthItem;
    rotaWidth = screenWidth / 750;
    curPage = 0;
    _lastTime = engine::Time::realtimeSinceStartup();
}

void GUITest::Update() {
    ++_frame;
    const float now = engine::Time::realtimeSinceStartup();
    const float elapsed = now - _lastTime;
    if (elapsed >= 0.5f) {
        // Averaged over at least half a second: 30 frames in 0.5 s give 60.
        _Fps = static_cast<float>(_frame) / elapsed;
        _frameDeltaTime = elapsed / static_cast<float>(_frame);
        _frame = 0;
        _lastTime = now;
    }
    float y = 0;
    if (engine::Input::GetMouseButtonDown(0))
        y = engine::Input::mousePosition().y;
    else if (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began)
        y = engine::Input::GetTouch(0).position.y;
    else
        return;
    // Frames without a press returned above and keep the count; a press lower down resets it. With
    // a safe height of 1000, y = 960 counts and y = 940 resets.
    ClickNum = y > 0.95f * engine::Screen::safeArea().height ? ClickNum + 1 : 0;
}

void GUITest::OnImmediateGui() {
    if (IsGM()) {
        if (Contents()) Contents()(*this);
        return;
    }
    if (ClickNum == 3) {
        // Cleared so that reopening after Close takes three new presses.
        ClickNum = 0;
        IsGM() = true;
        _openType = OpenType::No;
        curPage = 0;
    }
}

#else

// A build without the panel keeps the component, so scenes and tests that name it load,
// but it never opens.
void GUITest::Awake() {}
void GUITest::Update() {}
void GUITest::OnImmediateGui() {}

#endif
