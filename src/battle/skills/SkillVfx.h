#pragma once
#include <string>

#include "engine/core/SceneObject.h"

/// What the effect-making skill elements share. Main thread only.
class SkillVfx {
public:
    SkillVfx() = delete;

    /// Gives `obj` back through the pooled loader (a pooled instance to its pool, any
    /// other destroyed); nothing when it is gone or already on its way out.
    static void Release(engine::SceneObject* obj);
    /// The battle's "@SkillRoot" that holds free-standing effects; null (the scene root)
    /// outside a battle.
    static engine::Transform* SkillRoot();
    /// Moves `t` under the skill root, keeping its world placement.
    static void LeaveInWorld(engine::Transform* t);
    /// The authoring hook of path fields: drops a trailing template-file extension.
    static void StripTemplateExtension(std::string& path);
};
