/*
 * Turns a type's runtime name into a readable one, falling back to the raw name when demangling
 * fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledName(const std::type_info& t) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(t.name());
}

// The cut at '<' comes first: "a::B<c::D>" becomes "a::B", then "B". Otherwise the last "::" could
// be one inside the arguments.
std::string SimpleTypeName(const std::type_info& t) {
    std::string full = DemangledName(t);
    auto lt = full.find('<');
    if (lt != std::string::npos) full.resize(lt);
    auto pos = full.rfind("::");
    return pos == std::string::npos ? full : full.substr(pos + 2);
}

}  // namespace engine
