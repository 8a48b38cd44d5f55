#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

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

protected:
    Component() = default;

private:
    friend class SceneObject;
    friend class World;
    friend class FrameDriver;
    SceneObject* gameObject_ = nullptr;
    bool pendingDestroy_ = false;
};

/// A component with an `enabled` flag and the per-frame callbacks.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    /// Enabled, not pending destruction, and on an object active in the tree.
    bool IsRunning() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnImmediateGui() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class FrameDriver;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran without a matching OnDisable
    bool hierarchyActive_ = false;  // cached: its object is active in the tree
    int executionOrder_ = 0;
};

}  // namespace engine
