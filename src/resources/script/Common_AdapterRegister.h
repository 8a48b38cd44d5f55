#pragma once
#include "engine/script/Interpreter.h"

/// The adapters of the shared host types: the object queue, the integer equality
/// comparer and the list cell base.
class Common_AdapterRegister {
public:
    static void RegisterAdaptor(engine::script::Interpreter& domain);
};
