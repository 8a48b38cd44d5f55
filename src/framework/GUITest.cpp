#include "framework/GUITest.h"

#include "engine/core/Engine.h"

bool& GUITest::IsGM() {
    static bool on = false;
    static const bool hooked = [] {
        engine::AddResetHook([] { on = false; });
        return true;
    }();
    (void)hooked;
    return on;
}
