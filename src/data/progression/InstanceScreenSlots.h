#pragma once
#include <functional>
#include <string>

/// What the instance hub asks of the screen layer: its entries open screens. The screens
/// of the instances fill these at start-up; empty slots do nothing. Main thread only.
struct InstanceScreenSlots {
    /// Shows the screen at a template path with no arguments.
    static inline std::function<void(const std::string&)> ShowScreen;
    /// Closes every open screen at once: forced, kept loaded, no animation.
    static inline std::function<void()> CloseAllScreens;
};
