/*
 * Holds one set of replaceable operations and hands them out by reference, so that
 * `UIManager::Install` can assign them and screens can call them without including the manager.
 * `Reset` empties all of them together.
 */
#include "ui/core/ScreenServices.h"

#include "engine/core/Engine.h"

namespace {

struct Slots {
    std::function<void(const std::string&, const std::string&)> regist;
    std::function<void(const std::string&, bool, bool, bool)> close;
    std::function<void(engine::SceneObject*, NuvoFramework::UI::Base::UITransparentEnum)> setMask;
    std::function<void()> cancelMask;
};

Slots& S() {
    static Slots s;
    // A static initialiser runs once, on the first call, so the reset hook is added a single time
    // however often the slots are asked for.
    static const bool hooked = [] {
        engine::AddResetHook([] { ScreenServices::Reset(); });
        return true;
    }();
    (void)hooked;
    return s;
}

}  // namespace

std::function<void(const std::string&, const std::string&)>& ScreenServices::RegistFunctionCallFun() {
    return S().regist;
}
std::function<void(const std::string&, bool, bool, bool)>& ScreenServices::Close() { return S().close; }
std::function<void(engine::SceneObject*, NuvoFramework::UI::Base::UITransparentEnum)>& ScreenServices::SetMaskWindow() {
    return S().setMask;
}
std::function<void()>& ScreenServices::CancelMaskWindow() { return S().cancelMask; }
void ScreenServices::Reset() { S() = Slots{}; }
