#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "framework/SingletonBehaviour.h"

/// How other code finds the scene's main camera: the camera among this object's
/// children, found when the component is made.
class CameraController : public NuvoFramework::Singleton::SingletonBehaviour<CameraController> {
public:
    void Awake() override;
    engine::Camera* MainCamera() const { return _mainCamera.get(); }

private:
    engine::Ref<engine::Camera> _mainCamera;
};
