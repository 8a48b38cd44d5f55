/*
 * Keeps one process-wide map from type name to a factory and an optional settings hook. The public
 * functions load the engine's own classes before touching the map, so a later registration under
 * the same name replaces the built-in one.
 */
#include "engine/assets/ComponentRegistry.h"

#include <map>

#include "engine/assets/BuiltinComponents.h"
#include "engine/core/Console.h"

namespace engine {
namespace {

struct Entry {
    ComponentRegistry::Factory add;
    ComponentRegistry::Apply apply;
};

// Built on first call, so registering during static initialisation works; std::less<> allows
// lookup by string_view without a temporary string.
std::map<std::string, Entry, std::less<>>& Types() {
    static std::map<std::string, Entry, std::less<>> types;
    return types;
}

/// The engine's own classes, registered before the first use so the game may replace them.
void EnsureBuiltins() {
    static bool done = false;
    if (done) return;
    // Set before the call, so a Register made from inside it returns here at once instead of
    // recursing.
    done = true;
    BuiltinComponents::Register();
}

}  // namespace

void ComponentRegistry::Register(const std::string& name, Factory add, Apply apply) {
    EnsureBuiltins();
    Types()[name] = Entry{std::move(add), std::move(apply)};
}

bool ComponentRegistry::IsRegistered(std::string_view name) {
    EnsureBuiltins();
    return Types().find(name) != Types().end();
}

Component* ComponentRegistry::Add(SceneObject& obj, std::string_view name) {
    EnsureBuiltins();
    auto it = Types().find(name);
    if (it == Types().end()) {
        Console::LogError("AddComponent: unknown component type \"" + std::string(name) + "\"");
        return nullptr;
    }
    return it->second.add(obj);
}

const ComponentRegistry::Apply* ComponentRegistry::FindApply(std::string_view name) {
    EnsureBuiltins();
    auto it = Types().find(name);
    return it == Types().end() || !it->second.apply ? nullptr : &it->second.apply;
}

}  // namespace engine
