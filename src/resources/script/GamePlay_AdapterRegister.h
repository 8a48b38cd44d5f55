#pragma once
#include "engine/script/Interpreter.h"

/// The place for adapters of gameplay types; there are none yet.
class GamePlay_AdapterRegister {
public:
    static void RegisterAdaptor(engine::script::Interpreter& domain) {}
};
