#pragma once
#include <string>
#include <vector>

#include "app/console/TapReach.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"

/// What the console shows of one item: a visible text, image or control placed on its layer
/// and screen. A screen is a child of a layer node; under a canvas without layer nodes the
/// canvas itself is the screen.
struct ScreenLine {
    /// A touch area is a drawn graphic whose own object takes presses, drags or clicks
    /// without being a button or a toggle, such as a skill button's hit zone or a scroll view.
    enum class Kind { Text, Image, Button, Toggle, Field, TouchArea };
    Kind kind = Kind::Text;
    engine::Ref<engine::SceneObject> object;
    std::string value;  // the text, the sprite or texture name, a toggle's "on"/"off", a field's text
    bool interactable = true;
    bool placed = false;     // it has a UI rectangle, whose centre is `point`
    engine::Vector2 point;   // screen pixels from the lower left
    TapReach reach;          // a control's: what a tap at its point reaches now
    std::string layer;       // the layer node's name; empty outside the layers
    std::string screen;      // the screen's name; empty for an item of a layer node itself
    std::string path;        // under the screen; the screen's name for its own root
    std::string screenPath;  // from the screen's root, its name included
    std::string fullPath;    // from the scene root

    /// A button, toggle, text field or touch area: something a player touches.
    bool IsControl() const { return kind != Kind::Text && kind != Kind::Image; }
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
    /// Whether a press on the object reaches a handler that takes it or a drag from it, at
    /// or above the object, as the event system sends it.
    static bool TakesDrag(engine::SceneObject* obj);
};
