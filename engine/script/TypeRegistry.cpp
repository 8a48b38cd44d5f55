#include "engine/script/TypeRegistry.h"

#include <memory>

namespace engine {

namespace {

/// Classes come from registration, never from bytes.
class RegisteredClasses : public script::Interpreter {
public:
    bool LoadAssembly(const std::vector<std::uint8_t>&) override {
        lastError_ = "the compiled environment loads no assembly";
        return false;
    }
    script::Type& Add(const std::string& ns, const std::string& name, const std::string& baseName) {
        script::Assembly one;
        one.host = this;
        script::Type& t = one.Add(ns, name, baseName);
        Adopt(one);
        return t;
    }
};

RegisteredClasses& Registry() {
    static auto registry = std::make_shared<RegisteredClasses>();
    return *registry;
}

}  // namespace

script::Type& TypeRegistry::Register(const std::string& ns, const std::string& name, const std::string& baseName) {
    return Registry().Add(ns, name, baseName);
}

bool TypeRegistry::IsRegistered(const std::string& fullName) { return Registry().FindType(fullName) != nullptr; }

script::Interpreter& TypeRegistry::Classes() { return Registry(); }

}  // namespace engine
