#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Application.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
    const float rw = static_cast<float>(Screen::width()) / referenceResolution.x;
    const float rh = static_cast<float>(Screen::height()) / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::MatchWidthOrHeight: {
            const float lw = std::log2(rw), lh = std::log2(rh);
            const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            return std::pow(2.0f, lw + (lh - lw) * m);
        }
        case ScreenMatchMode::Expand:
            return std::min(rw, rh);
        case ScreenMatchMode::Shrink:
            return std::max(rw, rh);
    }
    return 1;
}

}  // namespace engine
