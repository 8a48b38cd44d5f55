#pragma once
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

/// Builds the screens shown before the screen manager stands: the built-in template
/// instantiated under the first scene's global canvas.
class BootPrompt {
public:
    static constexpr const char* GlobalCanvasPath = "Canvas_Root/Canvas_RootGlobal";

    /// The instance, or null (logged) when the canvas or the template is missing.
    /// `fill` copies the canvas's rectangle so that the instance covers it.
    static engine::SceneObject* Build(const std::string& templatePath, bool fill);
    /// A child by path below `root`; logged when missing.
    static engine::Transform* Child(engine::SceneObject* root, const std::string& path);
    template <class T>
    static T* ChildComponent(engine::SceneObject* root, const std::string& path) {
        engine::Transform* child = Child(root, path);
        return child ? child->gameObject()->GetComponent<T>() : nullptr;
    }
    static void SetActive(engine::Component* c, bool on) {
        if (c) c->gameObject()->SetActive(on);
    }
};
