#include "resources/script/EnumeratorAdapter.h"

using engine::script::Value;

engine::script::AdapterDescriptor EnumeratorAdapter::Descriptor() {
    return {"IEnumerator", "EnumeratorAdapter", [](auto domain, auto obj) -> Value {
                return std::shared_ptr<IEnumerator>(
                    std::make_shared<EnumeratorAdapter>(std::move(domain), std::move(obj)));
            }};
}

bool EnumeratorAdapter::MoveNext() {
    return engine::script::ValueAs<bool>(Always(moveNext_));
}

Value EnumeratorAdapter::Current() { return Always(current_); }

void EnumeratorAdapter::Reset() {
    Always(reset_);
}
