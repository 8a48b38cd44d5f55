#pragma once
#include "engine/script/Interpreter.h"

namespace engine::script {

/// Loads an assembly built as a shared library. The bytes go to an anonymous in-memory
/// file that the dynamic loader maps, so no path from outside reaches the loader, and
/// every load is a fresh copy with its own static state. Nothing is ever unloaded.
class NativeInterpreter : public Interpreter {
public:
    bool LoadAssembly(const std::vector<std::uint8_t>& bytes) override;
};

}  // namespace engine::script
