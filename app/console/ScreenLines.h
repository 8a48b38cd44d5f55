#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UITestHooks.h"

/// What the console shows of one item: the visible item placed on its layer and screen.
/// A screen is a child of a layer node; under a canvas without layer nodes the canvas
/// itself is the screen.
struct ScreenLine {
    engine::UITestHooks::VisibleItem::Kind kind = engine::UITestHooks::VisibleItem::Kind::Text;
    engine::Ref<engine::SceneObject> object;
    std::string value;
    bool interactable = true;
    std::string layer;       // the layer node's name; empty outside the layers
    std::string screen;      // the screen's name; empty for an item of a layer node itself
    std::string path;        // under the screen; the screen's name for its own root
    std::string screenPath;  // from the screen's root, its name included
    std::string fullPath;    // from the scene root
};

/// A showing root canvas with its lines in draw order.
struct ScreenCanvas {
    std::string name;
    std::vector<ScreenLine> lines;
};

class ScreenLines {
public:
    /// The node names of the screen manager's four layers.
    static const std::vector<std::string>& GameLayers();
    /// The visible screen now, with screens found under the given layer node names.
    static std::vector<ScreenCanvas> Collect(const std::vector<std::string>& layerNames = GameLayers());
};
