#pragma once
#include <optional>

#include "engine/script/Interpreter.h"

/// One forwarded member of one adapter object: the script's method of that name and
/// parameter count, looked up once, and the flag set while it runs here, so that a
/// base call from inside the override reaches the host default instead of looping.
class AdapterMember {
public:
    AdapterMember(const char* name, int paramCount) : name_(name), paramCount_(paramCount) {}

    /// Runs the override; nothing (the caller runs the host default) when the class has
    /// none or the override is already running on this object.
    std::optional<engine::script::Value> Override(engine::script::Interpreter& domain, engine::script::Object& obj,
                                                  engine::script::Args args = {});
    /// A member without a host body: the script's method, else the empty value.
    engine::script::Value Always(engine::script::Interpreter& domain, engine::script::Object& obj,
                                 engine::script::Args args = {});

private:
    const engine::script::MethodDef* Resolve(engine::script::Interpreter& domain, engine::script::Object& obj);

    const char* name_;
    int paramCount_;
    bool resolved_ = false;
    const engine::script::MethodDef* method_ = nullptr;
    bool running_ = false;
};
