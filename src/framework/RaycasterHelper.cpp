/*
 * Listens to the input manager's touch callbacks and passes touches on to handlers stored by
 * collider id. Cast turns a screen position into a camera ray and picks one hit. OnTouchBegan
 * calls that collider's begin handlers and remembers where a possible tap started; OnTouchEnded
 * compares the end with that start before it calls the end handlers, then clears the start.
 */
#include "framework/RaycasterHelper.h"

#include "engine/core/Camera.h"
#include "framework/InputControlManager.h"

RaycasterHelper::RaycasterHelper() {
    // The lambdas capture this, so their keys are kept for the destructor to remove them by.
    auto* input = InputControlManager::Instance();
    beganKey_ = input->TouchBeganCallback.Add([this](engine::Vector2 p) { OnTouchBegan(p); });
    endedKey_ = input->TouchEndCallback.Add([this](engine::Vector2 p) { OnTouchEnded(p); });
}

RaycasterHelper::~RaycasterHelper() {
    if (!InputControlManager::HasInstance()) return;
    auto* input = InputControlManager::Instance();
    input->TouchBeganCallback.Remove(beganKey_);
    input->TouchEndCallback.Remove(endedKey_);
}

void RaycasterHelper::RegisterTouchBegin(engine::InstanceId colliderId, const Handler& handler) {
    sBeginRegister[colliderId].Add(handler);
}
void RaycasterHelper::UnRegisterTuochBegin(engine::InstanceId colliderId, const Handler& handler) {
    if (auto it = sBeginRegister.find(colliderId); it != sBeginRegister.end()) it->second.Remove(handler);
}
void RaycasterHelper::RegisterTouchEnd(engine::InstanceId colliderId, const Handler& handler) {
    sEndRegister[colliderId].Add(handler);
}
void RaycasterHelper::UnRegisterTuochEnd(engine::InstanceId colliderId, const Handler& handler) {
    if (auto it = sEndRegister.find(colliderId); it != sEndRegister.end()) it->second.Remove(handler);
}

bool RaycasterHelper::HasHandlers(const std::map<engine::InstanceId, TouchDelegate>& map, engine::InstanceId id) {
    auto it = map.find(id);
    // Unregistering leaves an emptied delegate in the map, so finding the id is not enough.
    return it != map.end() && it->second.HasSubscribers();
}

const engine::RayHit* RaycasterHelper::Cast(engine::Vector2 p) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay({p.x, p.y, 0});
    const int n = engine::Raycast2D::RaycastAll(ray, m_Hits, MaxRayDistance);
    const engine::RayHit* best = nullptr;
    // The strict comparison keeps the earlier entry when two hits lie equally high.
    for (int i = 0; i < n; ++i)
        if (!best || m_Hits[i].point.y > best->point.y) best = &m_Hits[i];
    return best;
}

void RaycasterHelper::OnTouchBegan(engine::Vector2 p) {
    const engine::RayHit* hit = Cast(p);
    if (!hit) return;
    // Copied before a handler runs, because hit points into m_Hits, which another Cast overwrites.
    const engine::InstanceId id = hit->colliderInstanceID;
    if (HasHandlers(sBeginRegister, id)) sBeginRegister.at(id)(hit->collider, p);
    if (HasHandlers(sEndRegister, id)) {
        m_StartPos = p;
        m_StartColliderID = id;
    }
}

void RaycasterHelper::OnTouchEnded(engine::Vector2 p) {
    const engine::RayHit* hit = Cast(p);
    if (hit) {
        const engine::InstanceId id = hit->colliderInstanceID;
        // From a start at (500, 500), an end at (503, 503) is about 4.24 pixels away and counts;
        // one at (504, 503) is exactly 5 away and does not.
        if (HasHandlers(sEndRegister, id) && engine::Vector2::Distance(p, m_StartPos) < TapTolerance &&
            id == m_StartColliderID)
            sEndRegister.at(id)(hit->collider, p);
    }
    // A touch that ends off every collider must not leave its start for the next one.
    m_StartPos = {};
    m_StartColliderID = -1;
}
