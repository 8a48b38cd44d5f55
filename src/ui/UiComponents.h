#pragma once

/// Registers the game's UI component classes for templates ("CustomText.Text",
/// "SpriteAdapter", "FOVLocker", "UIState", the list views) and lends the framework's helpers the
/// rectangle anchors.
class UiComponents {
public:
    static void Register();
};
