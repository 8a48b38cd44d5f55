#pragma once
#include <string>

#include "engine/script/Interpreter.h"

/// Bases and interfaces across script classes and the host types they extend.
class ScriptTypeQueries {
public:
    /// The base of a script class as the interpreter reports it, or of a host type as the
    /// type registry knows it; empty for none.
    static std::string BaseOf(engine::script::Interpreter& domain, const std::string& typeName);
    /// True when the type or one of its bases lists the interface.
    static bool Implements(engine::script::Interpreter& domain, const std::string& typeName,
                           const std::string& interfaceName);
    /// The host screen and list-cell bases and their adapters in the type registry.
    static void RegistHostTypes();
};
