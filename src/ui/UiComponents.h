#pragma once

/// Registers the game's UI component classes for templates ("CustomText.Text",
/// "SpriteAdapter", "FOVLocker", "UIState").
class UiComponents {
public:
    static void Register();
};
