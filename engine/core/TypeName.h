#pragma once
#include <string>
#include <typeinfo>

namespace engine {

/// The demangled name of a type, e.g. "NuvoFramework::Singleton::Foo".
std::string DemangledName(const std::type_info& t);
/// The simple name: the demangled name after its last "::", template arguments dropped.
std::string SimpleTypeName(const std::type_info& t);

template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace engine
