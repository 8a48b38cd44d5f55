#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

/// Puts a transform at a world point every frame, as `SetPosition` does, but skips the
/// world-to-local walk up its parents when it would give the place the transform already
/// has: the point is the last one, the parent is the same and nothing above it moved since
/// (its kept world matrix is still valid), and nobody moved the transform itself. Health
/// bars follow their characters this way, and most characters of a crowded battle stand.
class FollowPlacement {
public:
    void Place(engine::Transform& t, engine::Vector3 world) {
        engine::Transform* parent = t.parent();
        const engine::InstanceId parentId = parent ? parent->GetInstanceID() : 0;
        if (placed_ && parentId == parentId_ && Same(world, world_) && Same(t.localPosition(), local_) &&
            (!parent || parent->WorldKept()))
            return;
        t.SetPosition(world);
        // Read once, so that the parent's kept matrix tells of any later change above.
        if (parent) parent->WorldMatrix();
        placed_ = true;
        parentId_ = parentId;
        world_ = world;
        local_ = t.localPosition();
    }
private:
    // Exact, as the transform compares a new local position (the vector's == is approximate).
    static bool Same(engine::Vector3 a, engine::Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

    bool placed_ = false;
    engine::InstanceId parentId_ = 0;  // an id, never reused, where an address may be
    engine::Vector3 world_;
    engine::Vector3 local_;
};
