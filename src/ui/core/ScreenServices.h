#pragma once
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "ui/core/UIType.h"

/// What the screen base asks of the screen manager and the mask manager, which install
/// their operations here when they stand. Unset slots do nothing.
class ScreenServices {
public:
    /// `UIManager.RegistFunctionCallFun`(path, class name).
    static std::function<void(const std::string&, const std::string&)>& RegistFunctionCallFun();
    /// `UIManager.Close`(path, isDestroy, useAnim, force).
    static std::function<void(const std::string&, bool, bool, bool)>& Close();
    /// `UIMaskManager.SetMaskWindow`(screen instance, mask kind).
    static std::function<void(engine::SceneObject*, NuvoFramework::UI::Base::UITransparentEnum)>& SetMaskWindow();
    /// `UIMaskManager.CancelMaskWindow`().
    static std::function<void()>& CancelMaskWindow();
    static void Reset();
};
