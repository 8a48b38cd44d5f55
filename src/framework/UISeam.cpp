/*
 * Answers questions about the UI and the main camera by calling functions installed at run time,
 * kept together in one static Sources. While a source is empty, its reader uses a fallback or
 * answers nothing.
 */
#include "framework/UISeam.h"

#include "framework/CameraController.h"

#include "engine/core/Engine.h"

namespace {

struct Sources {
    UISeam::ScalerSource scaler;
    UISeam::AnchorSource anchors;
    UISeam::CameraSource camera;
};

Sources& Current() {
    static Sources sources;
    // A static initialiser, so the hook is registered once, on first use; it empties all three
    // sources on a reset.
    static const bool hooked = (engine::AddResetHook([] { sources = Sources{}; }), true);
    (void)hooked;
    return sources;
}

}  // namespace

void UISeam::SetRootCanvasScaler(ScalerSource source) { Current().scaler = std::move(source); }
void UISeam::SetAnchors(AnchorSource source) { Current().anchors = std::move(source); }
void UISeam::SetMainCamera(CameraSource source) { Current().camera = std::move(source); }

std::optional<UISeam::CanvasScalerValues> UISeam::RootCanvasScaler() {
    return Current().scaler ? Current().scaler() : std::nullopt;
}

std::optional<UISeam::RectAnchors> UISeam::Anchors(const engine::Transform* t) {
    return Current().anchors && t ? Current().anchors(t) : std::nullopt;
}

engine::Camera* UISeam::MainCamera() {
    // An installed source has the last word: even a null answer skips the fallbacks below.
    if (Current().camera) return Current().camera();
    if (const CameraController* controller = engine::FindFirstOfType<CameraController>())
        if (engine::Camera* camera = controller->MainCamera()) return camera;
    return engine::Camera::main();
}
