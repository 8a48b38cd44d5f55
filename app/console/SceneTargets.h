#pragma once
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "app/console/TapReach.h"

/// A scene object a finger can tap: a box collider with a pointer handler at or above it,
/// on a layer a camera lets taps reach (`ColliderHitTester`). Its point is the centre of its
/// box on the screen; `reach` says whether a tap there reaches it.
struct SceneTarget {
    engine::Ref<engine::SceneObject> object;
    std::string fullPath;   // from the scene root
    std::string path;       // under the scene root
    engine::Vector2 point;  // screen pixels from the lower left
    TapReach reach;
};

class SceneTargets {
public:
    /// The tap-taking scene objects now, in collider creation order.
    static std::vector<SceneTarget> Collect();
    struct Result {
        const SceneTarget* target = nullptr;  // null when none or several match
        std::string error;                    // why not, for the user
    };
    /// Whether a tap on the object reaches a pointer handler at or above it.
    static bool TakesTaps(engine::SceneObject* obj);
    /// The target at a full path or a path under its scene root, tried in that order.
    static Result Find(const std::vector<SceneTarget>& targets, const std::string& path);
};
