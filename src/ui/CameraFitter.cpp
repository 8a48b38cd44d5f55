/*
 * Rescales and repositions an object each frame to match the main camera. Awake records the
 * starting distance, scale and screen position, then SetIsOrthographic picks the resize routine
 * that Fit runs. Without a main camera in Awake no routine is picked, and Fit does nothing until
 * one is set and a camera is held.
 */
#include "ui/CameraFitter.h"

#include <cmath>

#include "engine/assets/Sprite.h"
#include "engine/core/SceneObject.h"

void CameraFitter::Awake() {
    _cam = engine::Camera::main();
    _selfTrans = transform();
    _spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
    _localScale = transform()->localScale();
    if (engine::Camera* cam = _cam.get()) {
        _distance = engine::Vector3::Distance(cam->transform()->position(), transform()->position());
        _localScreenPos = cam->WorldToScreenPoint(transform()->position());
        SetIsOrthographic(cam->orthographic());
    }
}

void CameraFitter::SetIsOrthographic(bool value) {
    _isOrthographic = value;
    if (value) {
        if (engine::Camera* cam = _cam.get()) _baseCamSize = {cam->aspect(), 1};
        ResiezeEventHandler = [this] { ResizeOrthographic(); };
    } else {
        ResiezeEventHandler = [this] { ResizePerspective(); };
    }
}

// Both resize routines use the camera and transform unchecked and rely on this test.
void CameraFitter::Fit() {
    if (_cam && _selfTrans && ResiezeEventHandler) ResiezeEventHandler();
}

void CameraFitter::ResizeOrthographic() {
    engine::Camera* cam = _cam.get();
    const float size = cam->orthographicSize() * 2;
    _cameraSize = {_baseCamSize.x * size, _baseCamSize.y * size};
    engine::Sprite* sprite = _spriteRenderer ? _spriteRenderer->sprite() : nullptr;
    if (sprite) {
        const engine::Vector3 bounds = sprite->bounds().size();
        // One factor serves both axes, taken from the longer side of the view. A missing sprite or
        // zero bound keeps the previous factor.
        if (_cameraSize.x >= _cameraSize.y) {
            if (bounds.x > 0) _baseScale = _oneVec * (_cameraSize.x / bounds.x);
        } else if (bounds.y > 0) {
            _baseScale = _oneVec * (_cameraSize.y / bounds.y);
        }
    }
    _selfTrans->SetPosition(cam->ScreenToWorldPoint(_localScreenPos));
    _selfTrans->SetLocalScale({_baseScale.x * ScaleFixed_X, _baseScale.y * ScaleFixed_Y, 0});
}

void CameraFitter::ResizePerspective() {
    engine::Camera* cam = _cam.get();
    _selfTrans->SetPosition(cam->ScreenToWorldPoint(_localScreenPos));
    // The view's height at the starting distance: 10 units away with a 60 degree field of view
    // gives 2 * 10 * tan(30°), about 11.55. The starting scale is multiplied by it, so the
    // sprite's own size plays no part.
    const float height = _distance * 2 * std::tan(cam->fieldOfView() * 0.5f * 0.017453292f);
    _selfTrans->SetLocalScale(
        {_localScale.x * height * ScaleFixed_X, _localScale.y * height * ScaleFixed_Y, height * _localScale.z});
}
