/*
 * Fits an orthographic camera to the screen by design width, once on waking and again when an
 * update finds its pixel size changed. One mode holds the aspect to at most the design ratio; the
 * other resizes the view and may shift the camera vertically.
 */
#include "framework/OrthographicCameraAdapter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace {

engine::Vector2 PixelSize(const engine::Camera& camera) {
    return {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())};
}

}  // namespace

void OrthographicCameraAdapter::Awake() {
    _mainCamera = gameObject()->GetComponent<engine::Camera>();
    if (!_mainCamera) return;
    oldScreen = PixelSize(*_mainCamera);
    oldPos = transform()->position();
    Fit(*_mainCamera, oldPos, false);
}

void OrthographicCameraAdapter::Update() {
    engine::Camera* camera = _mainCamera.get();
    if (!camera) return;
    const engine::Vector2 now = PixelSize(*camera);
    if (now.x == oldScreen.x && now.y == oldScreen.y) return;
    oldScreen = now;
    // Fits from the position saved on waking, because the current one may already hold an earlier
    // shift, and shifts would add up.
    Fit(*camera, oldPos, false);
}

void OrthographicCameraAdapter::ResetCameraSize() {
    if (engine::Camera* camera = gameObject()->GetComponentInChildren<engine::Camera>(true))
        Fit(*camera, transform()->position(), true);
}

void OrthographicCameraAdapter::Fit(engine::Camera& camera, engine::Vector3 origin, bool reset) {
    const engine::Vector2 pixels = PixelSize(camera);
    // Keeps the ratios below from dividing by zero.
    if (pixels.x <= 0 || pixels.y <= 0) return;
    const float screenRatio = pixels.x / pixels.y;
    const float designRatio = DesignWith / DesignHeight;
    if (UseDesignRatioForMoreWide) {
        const float aspect = screenRatio > designRatio ? designRatio : screenRatio;
        if (reset) {
            if (screenRatio > designRatio) camera.SetAspect(designRatio);
            return;
        }
        camera.SetAspect(aspect);
        camera.SetOrthographicSize(DesignWith / aspect * 0.005f * Scale);
        return;
    }
    pivot = screenRatio > designRatio ? 1.0f : 0.0f;
    // Narrower screens get a larger size: with DesignWith 1000 and Scale 1, 500 x 1000 pixels give
    // 1000 * 2 * 0.005 = 10.
    const float size = DesignWith * (pixels.y / pixels.x) * 0.005f * Scale;
    camera.SetOrthographicSize(size);
    camera.transform()->SetPosition({origin.x, origin.y + (size - OrSize) * pivot, origin.z});
}
