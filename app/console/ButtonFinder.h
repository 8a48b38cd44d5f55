#pragma once
#include <string>
#include <vector>

#include "app/console/ScreenLines.h"

/// Finds the shown button or toggle a console path names: its full path from the scene root, its
/// path from its screen's root, or its path under its screen, tried in that order.
class ButtonFinder {
public:
    struct Result {
        const ScreenLine* button = nullptr;  // null when none or several match
        std::string error;                   // why not, for the user
        bool several = false;                // the path names more than one
    };
    static Result Find(const std::vector<ScreenCanvas>& canvases, const std::string& path);
};
