#pragma once
#include <functional>

namespace engine {
class Camera;
}  // namespace engine

/// The community scene. So far it is never built, so there is nothing to take down, and
/// its camera controller is only looked up by name.
class SceneCommunityMrg {
public:
    static constexpr const char* CameraControllerPath = "CameraOrthAreaContr";
    static constexpr const char* SceneCameraPath = "CameraOrthAreaContr/SceneCamera";
    static constexpr const char* GuideCameraPath = "CameraOrthAreaContr/SceneCamera/Camera_Guide";

    static void UnInstall() {}
    /// Glides the scene camera to (x, y) at `CommonData.CamMoveSpeed` and runs `endAction`
    /// on arrival. Answers false, and never runs `endAction`, when the glide is refused:
    /// no camera controller stands in the scene.
    static bool MoveToBuild(float x, float y, float z, std::function<void()> endAction);
    /// The scene's guide camera, or null while the scene is not built.
    static engine::Camera* GuideCamera();
};
