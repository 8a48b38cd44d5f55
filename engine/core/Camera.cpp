/*
 * Maps points between screen pixels, camera space and world space, and finds the main camera. Both
 * directions pass through a range of -1 to 1 on each axis, scaled by half the view height and, for
 * x, by the aspect, so a change to one direction needs the matching change in the other. The pixel
 * size is read from the target or the screen on each call, so results follow a resize.
 */
#include "engine/core/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/RenderTexture.h"
#include "engine/core/InstanceList.h"
#include "engine/core/SceneObject.h"
#include "engine/math/FloatMath.h"
#include "engine/platform/Application.h"

namespace engine {

Camera::Camera() { InstanceList<Camera>::Add(this); }
Camera::~Camera() { InstanceList<Camera>::Remove(this); }

// Scans the registered cameras on each call, so no cached answer can go stale when one is
// disabled, retagged or destroyed.
Camera* Camera::main() {
    for (Camera* c : InstanceList<Camera>::All())
        if (c->IsAlive() && c->IsRunning() && c->gameObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

float Camera::aspect() const {
    // Zero stands for "not set". A view of 1080 by 1920 then gives 0.5625, and one without height
    // gives 1 instead of a division by zero.
    if (aspect_ > 0) return aspect_;
    return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()) : 1.0f;
}

int Camera::pixelWidth() const { return target_ ? target_->width() : Screen::width(); }
int Camera::pixelHeight() const { return target_ ? target_->height() : Screen::height(); }

RenderTexture* Camera::targetTexture() const { return target_.get(); }
void Camera::SetTargetTexture(RenderTexture* rt) { target_ = rt; }

void Camera::Render() {
    if (RenderTexture* rt = target_.get()) rt->SetFill(background_);
}

Vector3 Camera::ScreenToLocal(Vector3 screen) const {
    // Pixel 0 becomes -1, the middle 0 and the full width 1. A view without pixels counts as its
    // centre.
    const float vx = pixelWidth() > 0 ? screen.x / static_cast<float>(pixelWidth()) * 2 - 1 : 0;
    const float vy = pixelHeight() > 0 ? screen.y / static_cast<float>(pixelHeight()) * 2 - 1 : 0;
    if (orthographic_) return {vx * orthographicSize_ * aspect(), vy * orthographicSize_, screen.z};
    // The visible half height grows with distance: at 90 degrees the tangent is 1, so 10 units
    // ahead it is 10. At z = 0 every pixel falls on the camera itself.
    const float halfHeight = std::tan(fieldOfView_ * FloatMath::Deg2Rad / 2) * screen.z;
    return {vx * halfHeight * aspect(), vy * halfHeight, screen.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return transform()->position() + transform()->rotation() * ScreenToLocal(screen);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // Undoes `ScreenToWorldPoint` in reverse order: first the position, then the rotation.
    const Vector3 local = Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
    float halfHeight = orthographicSize_;
    if (!orthographic_) halfHeight = std::tan(fieldOfView_ * FloatMath::Deg2Rad / 2) * local.z;
    // A perspective point level with the camera (z = 0) has no projection; returning here avoids
    // dividing by zero.
    if (halfHeight == 0) return {0, 0, local.z};
    const float vx = local.x / (halfHeight * aspect());
    const float vy = local.y / halfHeight;
    return {(vx + 1) / 2 * static_cast<float>(pixelWidth()), (vy + 1) / 2 * static_cast<float>(pixelHeight()), local.z};
}

Vector3 Camera::ToViewport(Vector3 world) const {
    const Vector3 screen = WorldToScreenPoint(world);
    const int w = pixelWidth();
    const int h = pixelHeight();
    if (w <= 0 || h <= 0) return {0, 0, screen.z};
    return {screen.x / static_cast<float>(w), screen.y / static_cast<float>(h), screen.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // The near distance replaces the caller's z. Orthographic rays all run parallel to the forward
    // axis, while perspective ones take their direction from the camera to this point, which needs
    // a near distance other than 0.
    const Vector3 onNear = ScreenToWorldPoint({screen.x, screen.y, near_});
    if (orthographic_) return {onNear, transform()->forward()};
    return {onNear, onNear - transform()->position()};
}

}  // namespace engine
