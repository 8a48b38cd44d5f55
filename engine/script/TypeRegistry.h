#pragma once
#include <string>

#include "engine/script/Interpreter.h"

namespace engine {

/// The game's classes by full name ("LHotfixProject.HotfixEntry", "Configs", ...): made
/// by name, static methods called by name, listed with their bases. It is the compiled
/// script environment, so it answers through the interpreter interface. Only registered
/// names resolve; registrations stay for the whole run (an engine reset keeps them).
class TypeRegistry {
public:
    /// Registers (or replaces) a class; fill in its methods on the returned type.
    static script::Type& Register(const std::string& ns, const std::string& name, const std::string& baseName = {});
    static bool IsRegistered(const std::string& fullName);
    static script::Interpreter& Classes();
};

}  // namespace engine
