#include "resources/script/ScriptCallbacks.h"

using engine::script::Args;
using engine::script::NotSupportedError;
using engine::script::Value;

ScriptCallbacks::Callback ScriptCallbacks::ToHost(engine::script::Interpreter& domain,
                                                  const engine::script::Function& fn, const std::string& expected) {
    if (fn.signature != PlainAction && !domain.Signatures().contains(fn.signature))
        throw NotSupportedError("callback signature not registered: " + fn.signature);
    if (!expected.empty() && fn.signature != expected)
        throw NotSupportedError("callback " + fn.method + " is " + fn.signature + ", expected " + expected);
    const engine::script::MethodDef* method = nullptr;
    if (fn.type) {
        method = fn.type->Own(fn.method, fn.paramCount, true);
    } else if (auto target = fn.target.lock()) {
        method = domain.FindMethod(target->type, fn.method, fn.paramCount);
    }
    if (!method || !method->body) throw NotSupportedError("callback method not found: " + fn.method);
    const bool isStatic = fn.type != nullptr;
    return [keep = domain.shared_from_this(), method, target = fn.target, isStatic](Args args) -> Value {
        if (isStatic) return method->body(nullptr, args);
        auto self = target.lock();
        return self ? method->body(self.get(), args) : Value{};
    };
}
