#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// Fits the orthographic camera on its object to the screen so that the designed width
/// stays visible, at 100 pixels per world unit, and fits it again whenever the camera's
/// pixel size changes.
class OrthographicCameraAdapter : public engine::Behaviour {
public:
    float DesignWith = 750;
    float DesignHeight = 1334;
    float Scale = 1;
    /// The size the scene was laid out for.
    float OrSize = 6;
    /// 1 when the screen is wider than the design, else 0: the share of the size change
    /// the camera is raised by.
    float pivot = 0;
    bool UseDesignRatioForMoreWide = false;

    void Awake() override;
    void Update() override;
    /// Fits the camera among the object's children, placed relative to the object.
    void ResetCameraSize();
    engine::Camera* MainCamera() const { return _mainCamera.get(); }

private:
    /// Fits `camera`; in normal mode it is placed at `origin` raised by the size change.
    /// A `reset` in the wide mode only lowers the aspect to the design ratio.
    void Fit(engine::Camera& camera, engine::Vector3 origin, bool reset);

    engine::Vector2 oldScreen;
    engine::Vector3 oldPos;
    engine::Ref<engine::Camera> _mainCamera;
};
