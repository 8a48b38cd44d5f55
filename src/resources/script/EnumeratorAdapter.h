#pragma once
#include "resources/script/AdapterMember.h"
#include "resources/script/ScriptAdapter.h"

/// The host's plain enumerator: step, current value, reset.
class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual engine::script::Value Current() = 0;
    virtual void Reset() = 0;
};

/// Lets a script class implement `IEnumerator`; every member always goes to it. Kept
/// for scripts that need it, not registered: script routines come through `RoutineAdapter`.
class EnumeratorAdapter : public IEnumerator, public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;
    bool MoveNext() override;
    engine::script::Value Current() override;
    void Reset() override;
    std::string ToString() { return ToText(); }

private:
    AdapterMember moveNext_{"MoveNext", 0};
    AdapterMember current_{"get_Current", 0};
    AdapterMember reset_{"Reset", 0};
};
