#include "resources/script/EnumeratorAdapter.h"

using engine::script::Value;

engine::script::AdapterDescriptor EnumeratorAdapter::Descriptor() {
    return {"IEnumerator", "EnumeratorAdapter", [](auto domain, auto obj) -> Value {
                return std::shared_ptr<IEnumerator>(
                    std::make_shared<EnumeratorAdapter>(std::move(domain), std::move(obj)));
            }};
}

bool EnumeratorAdapter::MoveNext() {
    return ScriptInstance() && engine::script::ValueAs<bool>(moveNext_.Always(*Domain(), *ScriptInstance()));
}

Value EnumeratorAdapter::Current() { return ScriptInstance() ? current_.Always(*Domain(), *ScriptInstance()) : Value{}; }

void EnumeratorAdapter::Reset() {
    if (ScriptInstance()) reset_.Always(*Domain(), *ScriptInstance());
}
