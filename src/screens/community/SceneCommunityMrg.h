#pragma once
#include <functional>
#include <map>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"
#include "framework/CameraOrthAreaContr.h"
#include "framework/Singleton.h"

/// The community scene behind the home page: one scene object holding a part per
/// unlocked area (`SceneCommunityArea`), kept hidden from `Install` to `UnInstall` except
/// while shown, with a pan-and-zoom camera kept over the unlocked areas and glides to
/// buildings. Main thread only.
class SceneCommunityMrg : public NuvoFramework::Singleton::Singleton<SceneCommunityMrg> {
public:
    static constexpr const char* ScenePath = "SuburbanScene/Scene_Suburban";
    static constexpr const char* SceneName = "Scene_Suburban";
    static constexpr const char* CameraControllerPath = "CameraOrthAreaContr";
    static constexpr const char* GuideCameraPath = "CameraOrthAreaContr/SceneCamera/Camera_Guide";
    static constexpr const char* PartAreaPath = "PartArea";
    /// How near a glide must come to its target.
    static constexpr float MoveMinDistance = 0.01f;

    /// An area's box in world units.
    struct AreaBox {
        engine::Vector3 center;
        engine::Vector3 size;
    };

    engine::Ref<engine::SceneObject> CommunityRoot;
    engine::Ref<CameraOrthAreaContr> CameraContr;
    /// The tutorial's camera; null while the scene is not installed.
    engine::Ref<engine::Camera> GuideCamera;
    /// Area id to its box.
    std::map<int, AreaBox> PartAreas;

    /// Loads the scene hidden, reads the area boxes and loads the unlocked areas. A
    /// second call first uninstalls.
    void Install();
    /// Shows the scene with its widgets, roles and peddler, the camera under control.
    void ShowCommunity();
    /// Hides it: widgets unbound, subscriptions dropped, camera control off.
    void CloseCommunity();
    /// Destroys the scene; nothing when it is not installed.
    void UnInstall();
    /// Glides the camera to the widget of building `buildId` and runs `callback` on
    /// arrival; without such a widget nothing moves and `callback` never runs.
    void MoveToBuild(int buildId, std::function<void()> callback);
    /// The same to a point; false, and `callback` never runs, without a scene camera.
    bool MoveToBuild(float x, float y, float z, std::function<void()> callback);
    /// Makes the camera's move area the bounding box of the unlocked areas and restarts
    /// the camera control with it.
    void RefreshCommunityAreaSize();
};

HD_SINGLETON_EXTERN(SceneCommunityMrg);
