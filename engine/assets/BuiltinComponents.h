#pragma once

namespace engine {

/// Registers the engine's own component classes for templates (canvas, scaler, raycaster,
/// image, text, button, layout groups, size fitter, scrollbar, sprite renderer, tween animation). The registry runs it once,
/// before its first use.
class BuiltinComponents {
public:
    static void Register();
};

}  // namespace engine
