#pragma once
#include <array>
#include <map>

#include "engine/core/Delegate.h"
#include "engine/physics/Raycast2D.h"
#include "framework/Singleton.h"

namespace engine {
class BoxCollider;
}

/// Turns touches into touch-begin and tap calls on scene colliders, by the collider's
/// instance id. Of the colliders under a touch the one whose hit point lies highest wins.
class RaycasterHelper : public ScriptBaseModel::Singleton::Singleton<RaycasterHelper> {
public:
    using TouchDelegate = engine::Delegate<void(engine::BoxCollider*, engine::Vector2)>;
    using Handler = TouchDelegate::Handler;

    static constexpr float MaxRayDistance = 100;
    /// A tap ends less than this many pixels from where it began.
    static constexpr float TapTolerance = 5;

    RaycasterHelper();
    ~RaycasterHelper() override;

    void RegisterTouchBegin(engine::InstanceId colliderId, const Handler& handler);
    void UnRegisterTuochBegin(engine::InstanceId colliderId, const Handler& handler);
    void RegisterTouchEnd(engine::InstanceId colliderId, const Handler& handler);
    void UnRegisterTuochEnd(engine::InstanceId colliderId, const Handler& handler);

private:
    void OnTouchBegan(engine::Vector2 p);
    void OnTouchEnded(engine::Vector2 p);
    /// The chosen hit under a screen point, or null.
    const engine::RayHit* Cast(engine::Vector2 p);
    static bool HasHandlers(const std::map<engine::InstanceId, TouchDelegate>& map, engine::InstanceId id);

    std::array<engine::RayHit, 5> m_Hits{};
    std::map<engine::InstanceId, TouchDelegate> sBeginRegister;
    std::map<engine::InstanceId, TouchDelegate> sEndRegister;
    engine::Vector2 m_StartPos;
    engine::InstanceId m_StartColliderID = -1;
    engine::HandlerKey beganKey_, endedKey_;
};
