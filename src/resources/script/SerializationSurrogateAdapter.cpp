#include "resources/script/SerializationSurrogateAdapter.h"

using engine::script::Value;

engine::script::AdapterDescriptor SerializationSurrogateAdapter::Descriptor() {
    return {"ISerializationSurrogate", "SerializationSurrogateAdapter", [](auto domain, auto obj) -> Value {
                return std::shared_ptr<ISerializationSurrogate>(
                    std::make_shared<SerializationSurrogateAdapter>(std::move(domain), std::move(obj)));
            }};
}

void SerializationSurrogateAdapter::GetObjectData(const Value& obj, SerializationInfo& info, const Value& context) {
    if (ScriptInstance()) getObjectData_.Always(*Domain(), *ScriptInstance(), {obj, Value(&info), context});
}

Value SerializationSurrogateAdapter::SetObjectData(const Value& obj, SerializationInfo& info, const Value& context,
                                                   const Value& selector) {
    if (!ScriptInstance()) return {};
    return setObjectData_.Always(*Domain(), *ScriptInstance(), {obj, Value(&info), context, selector});
}
