#pragma once

/// Registers the game's UI component classes for templates ("CustomText.Text",
/// "SpriteAdapter", "FOVLocker", "UIState", the list views, "TouchEventHandler",
/// "UIGUIDrawLine", the scenes' "CameraOrthAreaContr", and the engine's "Camera", "EventSystem" and "UIPointerInput"
/// for the root canvas) and lends the framework's helpers the rectangle anchors.
class UiComponents {
public:
    static void Register();
};
