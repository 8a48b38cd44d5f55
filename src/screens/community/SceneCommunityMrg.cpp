#include "screens/community/SceneCommunityMrg.h"

#include <cmath>

#include "data/CommonData.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"

bool SceneCommunityMrg::MoveToBuild(float x, float y, float z, std::function<void()> endAction) {
    (void)z;
    engine::SceneObject* camera = engine::SceneObject::Find(SceneCameraPath);
    if (!camera) return false;
    engine::Transform* t = camera->transform();
    const engine::Vector3 from = t->position();
    // The camera keeps its depth: only the view moves over the scene.
    const engine::Vector3 to{x, y, from.z};
    const float speed = CommonData::Current().CamMoveSpeed;
    const float distance = std::hypot(to.x - from.x, to.y - from.y);
    const float duration = speed > 0 ? distance / speed : 0;
    engine::Tweens::Move(t, to, duration)->OnComplete([end = std::move(endAction)] {
        if (end) end();
    });
    return true;
}

engine::Camera* SceneCommunityMrg::GuideCamera() {
    engine::SceneObject* obj = engine::SceneObject::Find(GuideCameraPath);
    return obj ? obj->GetComponent<engine::Camera>() : nullptr;
}
