#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Ray.h"

namespace engine {

class RenderTexture;

/// A camera looking along its object's forward axis. Its pixel size is its target's, or
/// the screen's when it renders to the screen. Screen points are pixels from the
/// lower-left corner, with z the distance in world units in front of the camera.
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

    /// Drawing order among cameras: a camera of lower depth draws first.
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }

    /// Width over height: the pixel ratio until set, again after `ResetAspect`.
    float aspect() const;
    void SetAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0; }

    /// The layers it draws, a bit per layer index (`LayerMask::GetMask`); -1 draws all.
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    /// Whether objects of `layer` (0 to 31) are drawn by this camera.
    bool Draws(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1) != 0; }

    /// The off-screen target it renders into; null renders to the screen.
    RenderTexture* targetTexture() const;
    void SetTargetTexture(RenderTexture* rt);
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    /// Renders once. Headless, the target is cleared to the background colour.
    void Render();

    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The view as the unit square: (0, 0) the lower-left corner, (1, 1) the upper-right,
    /// z the distance in front of the camera. Points outside the view fall outside [0, 1].
    Vector3 ToViewport(Vector3 world) const;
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
    float depth_ = 0;
    int cullingMask_ = -1;
    Ref<RenderTexture> target_;
    Color background_{0.19f, 0.3f, 0.47f, 1};
};

}  // namespace engine
