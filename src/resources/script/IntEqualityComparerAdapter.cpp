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
    return ValueAs<bool>(Always(equals_, {Value(x), Value(y)}));
}

int IntEqualityComparerAdapter::GetHashCode(int value) {
    return ValueAs<int>(Always(getHashCode_, {Value(value)}));
}
