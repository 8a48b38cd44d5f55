#include "resources/script/SerializationSurrogateAdapter.h"

using engine::script::Value;

engine::script::AdapterDescriptor SerializationSurrogateAdapter::Descriptor() {
    return {"ISerializationSurrogate", "SerializationSurrogateAdapter", [](auto domain, auto obj) -> Value {
                return std::shared_ptr<ISerializationSurrogate>(
                    std::make_shared<SerializationSurrogateAdapter>(std::move(domain), std::move(obj)));
            }};
}

void SerializationSurrogateAdapter::GetObjectData(const Value& obj, SerializationInfo& info, const Value& context) {
    Always(getObjectData_, {obj, Value(&info), context});
}

Value SerializationSurrogateAdapter::SetObjectData(const Value& obj, SerializationInfo& info, const Value& context,
                                                   const Value& selector) {
    return Always(setObjectData_, {obj, Value(&info), context, selector});
}
