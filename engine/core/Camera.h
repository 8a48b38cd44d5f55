#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Ray.h"

namespace engine {

/// A camera looking along its object's forward axis. It renders to the screen, so its
/// pixel size is the screen's. Screen points are pixels from the lower-left corner, with
/// z the distance in world units in front of the camera.
class Camera : public Behaviour {
public:
    Camera();
    ~Camera() override;

    /// The first enabled camera, on an active object, tagged "MainCamera"; null when none.
    static Camera* main();

    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    /// Half the view height in world units (orthographic).
    float orthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    /// Vertical view angle in degrees (perspective).
    float fieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float f) { fieldOfView_ = f; }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }

    /// Width over height: the pixel ratio until set, again after `ResetAspect`.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0; }

    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// From the near plane through the screen point (its z is ignored).
    Ray ScreenPointToRay(Vector3 screen) const;

private:
    /// Camera-space point of a screen point at `depth` in front of the camera.
    Vector3 ScreenToLocal(Vector3 screen) const;

    bool orthographic_ = false;
    float orthographicSize_ = 5;
    float fieldOfView_ = 60;
    float near_ = 0.3f;
    float far_ = 1000;
    float aspect_ = 0;  // 0: follow the pixel ratio
};

}  // namespace engine
