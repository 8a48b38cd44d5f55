#pragma once
#include "engine/script/Interpreter.h"

/// The signatures under which script functions may be handed to host operations, and
/// the converters that turn them into host callbacks of a named type.
class CallbackSignatures {
public:
    static void Register(engine::script::Interpreter& domain);
};
