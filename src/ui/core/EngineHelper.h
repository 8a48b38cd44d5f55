#pragma once
#include <string>
#include <type_traits>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

/// Lookups of children by name anywhere below a node.
class EngineHelper {
public:
    /// The path lookup under the parent first ("a/b" works); else each direct child in
    /// order, searched the same way, depth first. Null when nothing matches.
    static engine::Transform* FindTheChildNode(engine::Transform* parent, const std::string& childName);

    template <class T>
    static T* GetTheChildNodeComponetScripts(engine::Transform* parent, const std::string& childName) {
        engine::Transform* child = FindTheChildNode(parent, childName);
        if (!child) return nullptr;
        if constexpr (std::is_same_v<T, engine::SceneObject>) {
            return child->gameObject();
        } else {
            return child->gameObject()->GetComponent<T>();
        }
    }

    /// Replaces every T on the child by one new T, which it answers; null when the child is missing.
    template <class T>
    static T* AddChildNodeCompnent(engine::Transform* parent, const std::string& childName) {
        engine::Transform* child = FindTheChildNode(parent, childName);
        if (!child) return nullptr;
        for (T* old : child->gameObject()->GetComponents<T>()) engine::DestroyNow(old);
        return child->gameObject()->AddComponent<T>();
    }

    /// Parents `child` keeping its local values, then resets them: position zero, no
    /// rotation, scale one.
    static void AddChildNodeToParentNode(engine::Transform* parent, engine::Transform* child);
};
