#include "resources/script/ScriptTypeQueries.h"

#include <algorithm>

#include "engine/script/TypeRegistry.h"

namespace {

const engine::script::Type* Find(engine::script::Interpreter& domain, const std::string& name) {
    if (const auto* t = domain.FindType(name)) return t;
    return engine::TypeRegistry::Classes().FindType(name);
}

}  // namespace

std::string ScriptTypeQueries::BaseOf(engine::script::Interpreter& domain, const std::string& typeName) {
    if (const auto* t = domain.FindType(typeName)) return domain.ReportedBase(*t);
    const auto* host = engine::TypeRegistry::Classes().FindType(typeName);
    return host ? host->baseName : std::string{};
}

bool ScriptTypeQueries::Implements(engine::script::Interpreter& domain, const std::string& typeName,
                                   const std::string& interfaceName) {
    std::string name = typeName;
    for (int depth = 0; !name.empty() && depth < 64; ++depth) {
        const auto* t = Find(domain, name);
        if (!t) return false;
        if (std::find(t->interfaces.begin(), t->interfaces.end(), interfaceName) != t->interfaces.end()) return true;
        name = BaseOf(domain, name);
    }
    return false;
}

void ScriptTypeQueries::RegistHostTypes() {
    static const bool done = [] {
        engine::TypeRegistry::Register("", "BaseUI").interfaces = {"IBaseUI"};
        engine::TypeRegistry::Register("", "BaseUIAdapter", "BaseUI");
        engine::TypeRegistry::Register("", "BaseScrollElement");
        engine::TypeRegistry::Register("", "BaseScrollElementAdapter", "BaseScrollElement");
        return true;
    }();
    (void)done;
}
