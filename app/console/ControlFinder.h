#pragma once
#include <string>
#include <vector>

#include "app/console/ScreenLines.h"

/// Finds the shown control a console path names: its full path from the scene root, its
/// path from its screen's root, or its path under its screen, tried in that order.
class ControlFinder {
public:
    struct Result {
        const ScreenLine* control = nullptr;  // null when none or several match
        std::string error;                    // several match: which, for the user
    };
    static Result Find(const std::vector<ScreenCanvas>& canvases, const std::string& path);
};
