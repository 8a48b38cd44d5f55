#pragma once
#include <string>
#include <vector>

#include "app/console/SceneTargets.h"
#include "app/console/ScreenLines.h"
#include "engine/ui/ImmediateGui.h"

/// The console's print of the visible screen: each canvas, its layers and their screens
/// in draw order, with the texts, images (sprite names) and buttons by path under their
/// screen; a button that takes no taps says so.
class ScreenDump {
public:
    static std::string Print(const std::vector<ScreenCanvas>& canvases);
    /// The scene objects that take taps, each with its screen point and, when a tap there
    /// would not reach it, why.
    static std::string PrintTargets(const std::vector<SceneTarget>& targets);
    /// The labels of the last immediate-mode GUI pass, each with its pixel rectangle;
    /// nothing when there are none.
    static std::string PrintLabels(const std::vector<engine::GuiLabel>& labels);
};
