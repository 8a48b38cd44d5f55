#pragma once
#include "engine/core/Routine.h"
#include "resources/script/AdapterMember.h"
#include "resources/script/ScriptAdapter.h"

/// Lets the engine run a script routine (an object with `MoveNext`, `Current`,
/// `Reset` and `Dispose`, found by plain or explicit-interface name) as a host routine:
/// one step per frame until the step gives false.
class RoutineAdapter : public ScriptAdapter {
public:
    static engine::script::AdapterDescriptor Descriptor();

    using ScriptAdapter::ScriptAdapter;

    engine::script::Value Current();
    bool MoveNext();
    void Reset();
    void Dispose();
    std::string ToString() { return ToText(); }

    /// Steps the script routine once per frame, then disposes it.
    static engine::Routine Run(std::shared_ptr<RoutineAdapter> routine);

private:
    engine::script::Value Call(AdapterMember& plain, AdapterMember& explicitName);

    AdapterMember current_{"get_Current", 0};
    AdapterMember currentExplicit_{"IEnumerator.get_Current", 0};
    AdapterMember dispose_{"Dispose", 0};
    AdapterMember disposeExplicit_{"IDisposable.Dispose", 0};
    AdapterMember moveNext_{"MoveNext", 0};
    AdapterMember moveNextExplicit_{"IEnumerator.MoveNext", 0};
    AdapterMember reset_{"Reset", 0};
    AdapterMember resetExplicit_{"IEnumerator.Reset", 0};
};
