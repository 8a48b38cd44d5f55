#include "resources/script/IntEqualityComparerAdapter.h"

#include <memory>

using engine::script::Value;
using engine::script::ValueAs;

engine::script::AdapterDescriptor IntEqualityComparerAdapter::Descriptor() {
    return {"IEqualityComparer<int>", "IntEqualityComparerAdapter", [](auto domain, auto obj) -> Value {
                return std::shared_ptr<IIntEqualityComparer>(
                    std::make_shared<IntEqualityComparerAdapter>(std::move(domain), std::move(obj)));
            }};
}

bool IntEqualityComparerAdapter::Equals(int x, int y) {
    if (!ScriptInstance()) return false;
    return ValueAs<bool>(equals_.Always(*Domain(), *ScriptInstance(), {Value(x), Value(y)}));
}

int IntEqualityComparerAdapter::GetHashCode(int value) {
    if (!ScriptInstance()) return 0;
    return ValueAs<int>(getHashCode_.Always(*Domain(), *ScriptInstance(), {Value(value)}));
}
