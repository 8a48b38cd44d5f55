#pragma once
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateContext.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// Component classes by registered name, for templates and `AddComponent(typeName)`. Only
/// registered names resolve, so names read from data files reach no other class.
/// Registrations stay for the whole run (an engine reset keeps them).
class ComponentRegistry {
public:
    using Factory = std::function<Component*(SceneObject&)>;
    /// Applies a template's settings (the component's JSON object) to a new component;
    /// may throw on bad values, which the caller logs.
    using Apply = std::function<void(Component&, const nlohmann::json&, const TemplateContext&)>;

    /// Registers (or replaces) a class by name.
    static void Register(const std::string& name, Factory add, Apply apply = {});

    template <class T>
    static void Register(const std::string& name) {
        Register(name, [](SceneObject& o) -> Component* { return o.AddComponent<T>(); });
    }
    /// `apply(T&, const nlohmann::json&, const TemplateContext&)` reads the settings.
    template <class T, class F>
    static void Register(const std::string& name, F apply) {
        Register(
            name, [](SceneObject& o) -> Component* { return o.AddComponent<T>(); },
            [apply = std::move(apply)](Component& c, const nlohmann::json& j, const TemplateContext& ctx) {
                apply(static_cast<T&>(c), j, ctx);
            });
    }

    static bool IsRegistered(std::string_view name);
    /// A new component of the named class on `obj`; null with a log line when unknown.
    static Component* Add(SceneObject& obj, std::string_view name);
    /// The settings hook of the named class; null when it has none or is unknown.
    static const Apply* FindApply(std::string_view name);
};

}  // namespace engine
