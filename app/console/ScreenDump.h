#pragma once
#include <string>
#include <vector>

#include "app/console/SceneTargets.h"
#include "app/console/ScreenLines.h"
#include "engine/ui/ImmediateGui.h"

/// The console's print of the visible screen: each canvas, its layers and their screens
/// in draw order, with what a player reads and touches by path under their screen: texts
/// and controls, each with its screen point; a control that would not take a tap there
/// says why.
class ScreenDump {
public:
    /// With `images`, the images and raw images too, by sprite or texture name.
    static std::string Print(const std::vector<ScreenCanvas>& canvases, bool images);
    /// The scene objects that take taps, each with its screen point and, when a tap there
    /// would not reach it, why.
    static std::string PrintTargets(const std::vector<SceneTarget>& targets);
    /// The labels of the last immediate-mode GUI pass, each with its pixel rectangle;
    /// nothing when there are none.
    static std::string PrintLabels(const std::vector<engine::GuiLabel>& labels);
};
