/*
 * Drives a script enumerator as a coroutine, looking up each member under two names.
 */
#include "resources/script/RoutineAdapter.h"

#include <memory>

using engine::script::Value;

// The extra names let this adapter also serve a script class that implements just the plain
// enumerator or the disposable interface.
engine::script::AdapterDescriptor RoutineAdapter::Descriptor() {
    return {"IEnumerator<object>", "RoutineAdapter", [](auto domain, auto obj) -> Value {
                return std::make_shared<RoutineAdapter>(std::move(domain), std::move(obj));
            },
            {"IEnumerator", "IDisposable"}};
}

// The plain name wins; the explicit one is tried only if the class lacks it. With neither, the
// result is empty.
Value RoutineAdapter::Call(AdapterMember& plain, AdapterMember& explicitName) {
    if (auto v = Try(plain)) return *v;
    if (auto v = Try(explicitName)) return *v;
    return {};
}

Value RoutineAdapter::Current() { return Call(current_, currentExplicit_); }
bool RoutineAdapter::MoveNext() { return engine::script::ValueAs<bool>(Call(moveNext_, moveNextExplicit_)); }
void RoutineAdapter::Reset() { Call(reset_, resetExplicit_); }
void RoutineAdapter::Dispose() { Call(dispose_, disposeExplicit_); }

// Taken by value so that the coroutine frame shares ownership and the adapter outlives each wait.
// Steps giving true, true, false wait two frames, then dispose.
engine::Routine RoutineAdapter::Run(std::shared_ptr<RoutineAdapter> routine) {
    while (routine->MoveNext()) co_await engine::NextFrame{};
    routine->Dispose();
}
