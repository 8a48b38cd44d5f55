#pragma once
#include "engine/script/Interpreter.h"

/// Stand-ins for host methods that are generic in a type argument, so that the
/// argument can be a script class:
/// - "DocumentAccessor.ToObject" (relative path, persistent flag, type name);
/// - "GameObject.AddComponent" and "GameObject.GetComponent" (scene object, type name).
/// The component calls raise a null-reference error to the script without an object.
class HotFixWrapper {
public:
    static void Register(engine::script::Interpreter& domain);
};
