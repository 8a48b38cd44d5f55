#pragma once
#include <functional>
#include <optional>

#include "engine/core/Camera.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"

/// What the engine helpers read of the UI layer and the camera controller, which stand
/// above the framework or are not there yet: their owners install these at start-up.
/// Until then the root canvas has no scaler, no transform has anchors and the main
/// camera is the scene's `CameraController` camera, else the one tagged "MainCamera".
/// Main thread only.
class UISeam {
public:
    /// `UIManager.CanvasScaler` of the root canvas.
    struct CanvasScalerValues {
        int screenMatchMode = 0;
        float matchWidthOrHeight = 0;
        engine::Vector2 referenceResolution;
    };
    /// A UI rectangle's anchors and anchor position.
    struct RectAnchors {
        engine::Vector2 anchorMin;
        engine::Vector2 anchorMax;
        engine::Vector2 anchorPosition;
    };

    using ScalerSource = std::function<std::optional<CanvasScalerValues>()>;
    using AnchorSource = std::function<std::optional<RectAnchors>(const engine::Transform*)>;
    using CameraSource = std::function<engine::Camera*()>;

    static void SetRootCanvasScaler(ScalerSource source);
    static void SetAnchors(AnchorSource source);
    /// `CameraController.MainCamera`.
    static void SetMainCamera(CameraSource source);

    static std::optional<CanvasScalerValues> RootCanvasScaler();
    /// Nothing for a transform that is not a rectangle.
    static std::optional<RectAnchors> Anchors(const engine::Transform* t);
    static engine::Camera* MainCamera();
};
