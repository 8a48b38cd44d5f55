#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

/// Scales a root canvas with the screen against a reference resolution.
class CanvasScaler : public Behaviour {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    /// The factor of the constant pixel size mode.
    float scaleFactor = 1;

    /// Match: 2^lerp(log2(W/refW), log2(H/refH), match); expand: the smaller ratio; shrink: the larger.
    float ComputeScaleFactor() const;
};

}  // namespace engine
