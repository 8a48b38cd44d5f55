#pragma once
#include "engine/script/Interpreter.h"

/// Host arithmetic for 3D vectors, quaternions and 2D vectors, so that script code
/// keeps them as plain values: "Vector3Binder", "QuaternionBinder", "Vector2Binder",
/// each operation named "<type>.<operation>".
class ValueTypeBinders {
public:
    static void Register(engine::script::Interpreter& domain);
};
