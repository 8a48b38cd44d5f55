/*
 * Finds a script method once per member and runs it, or tells the caller through nullopt to use
 * the host's own behaviour.
 */
#include "resources/script/AdapterMember.h"

using engine::script::Args;
using engine::script::Value;

const engine::script::MethodDef* AdapterMember::Resolve(engine::script::Interpreter& domain,
                                                       engine::script::Object& obj) {
    if (!resolved_) {
        method_ = domain.FindMethod(obj.type, name_, paramCount_);
        // Set even when nothing was found, so a class without the method is not searched on every
        // call.
        resolved_ = true;
    }
    return method_;
}

std::optional<Value> AdapterMember::Override(engine::script::Interpreter& domain, engine::script::Object& obj,
                                             Args args) {
    const auto* m = Resolve(domain, obj);
    if (!m || running_) return std::nullopt;
    running_ = true;
    // The destructor clears the flag on return and also when the script body throws; otherwise the
    // override would be skipped from then on.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{running_};
    return m->body(&obj, args);
}

Value AdapterMember::Always(engine::script::Interpreter& domain, engine::script::Object& obj, Args args) {
    auto result = Override(domain, obj, std::move(args));
    return result ? *result : Value{};
}
