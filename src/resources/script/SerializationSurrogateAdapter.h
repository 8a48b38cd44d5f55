#pragma once
#include "resources/script/AdapterMember.h"
#include "resources/script/ScriptAdapter.h"
#include "resources/script/SerializationInfo.h"

/// The host's serialization-surrogate interface: writes an object's data for it, and
/// rebuilds an object from such data.
class ISerializationSurrogate {
public:
    virtual ~ISerializationSurrogate() = default;
    virtual void GetObjectData(const engine::script::Value& obj, SerializationInfo& info,
                               const engine::script::Value& context) = 0;
    virtual engine::script::Value SetObjectData(const engine::script::Value& obj, SerializationInfo& info,
                                                const engine::script::Value& context,
                                                const engine::script::Value& selector) = 0;
};

/// Lets a script class implement `ISerializationSurrogate`; both members always go to it.
class SerializationSurrogateAdapter : public ISerializationSurrogate, public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;
    void GetObjectData(const engine::script::Value& obj, SerializationInfo& info,
                       const engine::script::Value& context) override;
    engine::script::Value SetObjectData(const engine::script::Value& obj, SerializationInfo& info,
                                        const engine::script::Value& context,
                                        const engine::script::Value& selector) override;
    std::string ToString() { return ToText(true); }

private:
    AdapterMember getObjectData_{"GetObjectData", 3};
    AdapterMember setObjectData_{"SetObjectData", 4};
};
