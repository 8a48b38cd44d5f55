/*
 * Holds the non-template helpers: camera corner calculation, transform reset, layer setting and
 * the shared grey material. Both camera forms validate through `CanFill`, work out a half height
 * and a centre, and leave the corner layout to `FillCorners`. The material is cached in a static
 * and built through the installed loader.
 */
#include "framework/CSExtention.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "framework/EngineTools.h"
#include "framework/Log.h"

std::function<engine::Shader*(const std::string&)> CSExtention::LoadShaderFunc;
engine::Ref<engine::Material> CSExtention::grayMat;

namespace {

using engine::Vector3;

void FillCorners(const engine::Camera& cam, float halfHeight, Vector3 centre, std::span<Vector3> corners) {
    const engine::Transform* t = cam.transform();
    const Vector3 r = t->right(), u = t->up();
    // `aspect` is width over height: half height 5 with aspect 2 gives half width 10.
    const float halfWidth = halfHeight * cam.aspect();
    corners[0] = centre - r * halfWidth + u * halfHeight;
    corners[1] = centre + r * halfWidth + u * halfHeight;
    corners[2] = centre - r * halfWidth - u * halfHeight;
    corners[3] = centre + r * halfWidth - u * halfHeight;
}

bool CanFill(const engine::Camera* cam, std::span<Vector3> corners) {
    // A missing camera is skipped silently, while a short array is logged. `FillCorners` indexes
    // four entries without checking, so this must run first.
    if (!cam) return false;
    if (corners.size() >= 4) return true;
    Log::Error("GetCameraBounds needs four corners, got " + std::to_string(corners.size()), LogColor::red);
    return false;
}

}  // namespace

void CSExtention::GetCameraBounds(const engine::Camera* cam, float distance, std::span<Vector3> corners) {
    if (!CanFill(cam, corners)) return;
    constexpr float degToRad = 3.14159265358979f / 180.0f;
    // Half the vertical angle gives half the height: 90 degrees at distance 2 is tan(45°) * 2 = 2.
    const float halfHeight = std::tan(cam->fieldOfView() * 0.5f * degToRad) * distance;
    const engine::Transform* t = cam->transform();
    FillCorners(*cam, halfHeight, t->position() + t->forward() * distance, corners);
}

void CSExtention::GetCameraBounds(const engine::Camera* cam, std::span<Vector3> corners) {
    if (!CanFill(cam, corners)) return;
    FillCorners(*cam, cam->orthographicSize(), cam->transform()->position(), corners);
}

void CSExtention::IdentityTransform(engine::Transform* trans) {
    if (!trans) return;
    trans->SetLocalScale(Vector3::one());
    trans->SetLocalPosition(Vector3::zero());
    trans->SetLocalRotation(engine::Quaternion::identity());
}

void CSExtention::SetLayer(engine::SceneObject* obj, int layer, bool isContainChild) {
    EngineTools::SetLayer(obj, layer, isContainChild);
}

engine::Material* CSExtention::GetGrayMat() {
    // A static initializer runs once, so the reset hook is added on the first call and not again.
    // The hook drops both the cached material and the loader, so neither is carried over a reset.
    static const bool hooked = [] {
        engine::AddResetHook([] {
            grayMat = nullptr;
            LoadShaderFunc = nullptr;
        });
        return true;
    }();
    (void)hooked;
    // While the material is cached, the loader is not called again.
    if (grayMat) return grayMat.get();
    engine::Shader* shader = LoadShaderFunc ? LoadShaderFunc(GrayShaderPath) : nullptr;
    if (!shader) {
        Log::Error("未发现Shader Custom/UI-Gray", LogColor::green);
        return nullptr;
    }
    grayMat = engine::Material::Create(shader);
    return grayMat.get();
}
