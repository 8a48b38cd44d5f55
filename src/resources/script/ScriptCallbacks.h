#pragma once
#include <functional>

#include "engine/script/Interpreter.h"

/// Script functions as host callbacks. A function is taken only under a callback
/// signature the interpreter registered, and only when its method exists, so a script
/// learns at the hand-over what it got wrong instead of at a later call.
class ScriptCallbacks {
public:
    using Callback = std::function<engine::script::Value(engine::script::Args)>;
    /// The parameterless action: the interpreter's own delegate, taken without registration.
    static constexpr const char* PlainAction = "Action";

    /// Throws `engine::script::NotSupportedError` for an unregistered signature, another
    /// signature than `expected` (when given) or a missing method. The callback keeps the
    /// interpreter alive and does nothing once an instance method's object is gone.
    static Callback ToHost(engine::script::Interpreter& domain, const engine::script::Function& fn,
                           const std::string& expected = {});
};
