#pragma once
#include <array>
#include <functional>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// Keeps a sprite fitted to the main camera's view (backgrounds), orthographic or
/// perspective; the fitting runs every frame after the per-frame updates.
class CameraFitter : public engine::Behaviour {
public:
    float ScaleFixed_X = 1;
    float ScaleFixed_Y = 1;

    bool IsOrthographic() const { return _isOrthographic; }
    void SetIsOrthographic(bool value);
    engine::Vector2 cameraSize() const { return _cameraSize; }
    engine::Vector2 baseScale() const { return _baseScale; }
    /// One fitting pass (the late update runs it).
    void Fit();

protected:
    void Awake() override;
    void LateUpdate() override { Fit(); }

private:
    void ResizeOrthographic();
    void ResizePerspective();

    engine::Ref<engine::Transform> _selfTrans;
    bool _isOrthographic = true;
    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Vector3 _localScreenPos;
    float _distance = 0;
    engine::Vector3 _localScale;
    engine::Vector2 _baseCamSize;
    engine::Vector2 _oneVec{1, 1};
    engine::Vector2 _baseScale;
    engine::Vector2 _cameraSize;
    std::array<engine::Vector3, 4> _corners{};
    std::function<void()> ResiezeEventHandler;
};

/// Background fitting of sprites.
class SpriteAdapter : public CameraFitter {};
/// The same fitting under its second name.
class FOVLocker : public CameraFitter {};
