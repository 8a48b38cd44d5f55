#pragma once

/// The screen interface through which the screen manager drives a screen. Only the
/// marker stands so far; the screen manager's subsystem gives it its operations.
class IBaseUI {
public:
    virtual ~IBaseUI() = default;
};
