#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Behaviour;
class SceneObject;
class Transform;

/// A component lives on one scene object and is owned by it.
class Component : public Object {
public:
    SceneObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    /// Set by `Destroy`; the component's callbacks no longer run from then on.
    bool IsPendingDestroy() const { return pendingDestroy_; }

    /// Calls a registered message method by name (see `MessageTable`).
    virtual bool ReceiveMessage(const std::string& method, const std::string* arg) { return false; }

    /// This component as a behaviour, or null: without a `dynamic_cast`, which turning
    /// objects on and off would otherwise take for every component.
    Behaviour* AsBehaviour();

protected:
    Component() = default;

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class World;
    friend class FrameDriver;
    SceneObject* gameObject_ = nullptr;
    bool pendingDestroy_ = false;
    bool isBehaviour_ = false;
};

/// The frame's passes over the enabled behaviours, each with its own list.
enum class FramePass : std::uint8_t { FixedUpdate, Start, Update, LateUpdate, ImmediateGui, Count };

/// A component with an `enabled` flag and the per-frame callbacks.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled, not pending destruction, and on an object active in the tree.
    bool IsRunning() const { return enabled_ && hierarchyActive_ && !IsPendingDestroy() && IsAlive(); }

protected:
    Behaviour() { isBehaviour_ = true; }
    // A class that leaves one of the frame callbacks as it is here leaves that frame pass
    // at its first call: the passes then never look at it again.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { LeavePass(FramePass::FixedUpdate); }
    virtual void Update() { LeavePass(FramePass::Update); }
    virtual void LateUpdate() { LeavePass(FramePass::LateUpdate); }
    virtual void OnImmediateGui() { LeavePass(FramePass::ImmediateGui); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class FrameDriver;
    void LeavePass(FramePass pass);
    std::uint8_t idlePasses_ = 0;  // bits of the passes whose callback this class left empty
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool hierarchyActive_ = false;  // cached: its object is active in the tree
    int executionOrder_ = 0;
};

inline Behaviour* Component::AsBehaviour() { return isBehaviour_ ? static_cast<Behaviour*>(this) : nullptr; }

}  // namespace engine
