/*
 * Routes calls to Java through one process-wide state that holds the backend, the call log, the
 * release logs and the scripted answers. A call is logged first, then answered from the script if
 * its class and method have an entry, and otherwise passed to the backend. The recorder's
 * functions read and fill that same state, so resetting either class resets both.
 */
#include "engine/platform/JavaBridge.h"

#include <map>
#include <optional>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr const char* ActivityClass = "android.app.Activity";

// One of the two is set: Answer fills `result`, Throw fills `error`. The lookup relies on this
// when it dereferences `result` after finding no error.
struct Scripted {
    std::optional<JavaValue> result;
    std::optional<std::string> error;
};

struct State {
    std::shared_ptr<IJavaBackend> backend;
    // Starts at 1 because a recorded call with object id 0 is a static one.
    std::int64_t nextId = 1;
    std::vector<JavaCall> calls;
    std::vector<std::string> releasedClasses;
    std::vector<std::string> releasedObjects;
    std::map<std::pair<std::string, std::string>, Scripted> scripted;
};

// Built at first use, so it does not depend on the initialization order of other globals.
State& St() {
    static State s;
    return s;
}

// Kinds other than Object get monostate, which the typed wrappers turn into the empty value of
// their return type.
JavaValue Empty(const std::string& className, JavaResult expect) {
    if (expect == JavaResult::Object) return JavaBridge::NewObject(className);
    return std::monostate{};
}

}  // namespace

JavaValue EmptyJavaBackend::CallStatic(const std::string& className, const std::string&, const std::vector<JavaValue>&,
                                       JavaResult expect) {
    return Empty(className, expect);
}

JavaValue EmptyJavaBackend::Call(const JavaObjectHandle& target, const std::string&, const std::vector<JavaValue>&,
                                 JavaResult expect) {
    return Empty(target.className, expect);
}

JavaObjectHandle EmptyJavaBackend::CurrentActivity() {
    // Created once and kept, so repeated requests give a handle with the same id.
    if (!activity_) activity_ = JavaBridge::NewObject(ActivityClass);
    return activity_;
}

void JavaBridge::SetBackend(std::shared_ptr<IJavaBackend> backend) { St().backend = std::move(backend); }

IJavaBackend& JavaBridge::Backend() {
    // Also restores the default after a reset or after SetBackend was given null.
    if (!St().backend) St().backend = std::make_shared<EmptyJavaBackend>();
    return *St().backend;
}

JavaValue JavaBridge::CallStatic(const std::string& className, const std::string& method, std::vector<JavaValue> args,
                                 JavaResult expect) {
    // Logged before the answer is sought, so a call that throws is in the log too. `args` is
    // copied here because the backend still needs it.
    JavaRecorder::Record({className, 0, method, args, Time::frameCount()});
    JavaValue scripted;
    if (JavaRecorder::Scripted(className, method, scripted)) return scripted;
    return Backend().CallStatic(className, method, args, expect);
}

JavaValue JavaBridge::Call(const JavaObjectHandle& target, const std::string& method, std::vector<JavaValue> args,
                           JavaResult expect) {
    JavaRecorder::Record({target.className, target.id, method, args, Time::frameCount()});
    JavaValue scripted;
    // Scripts go by the object's class, not its id, so one entry answers for all objects of that
    // class.
    if (JavaRecorder::Scripted(target.className, method, scripted)) return scripted;
    return Backend().Call(target, method, args, expect);
}

JavaObjectHandle JavaBridge::CurrentActivity() { return Backend().CurrentActivity(); }

void JavaBridge::ReleaseObject(const JavaObjectHandle& object) {
    // An empty handle leaves no trace in the log and does not reach the backend.
    if (!object) return;
    JavaRecorder::RecordRelease(object.className, false);
    Backend().Release(object);
}

// Only logged; the backend is told about objects, not classes.
void JavaBridge::ReleaseClass(const std::string& className) { JavaRecorder::RecordRelease(className, true); }

JavaObjectHandle JavaBridge::NewObject(const std::string& className) { return {St().nextId++, className}; }

// Replaces everything at once, including the backend, and ids start again at 1. A wrapper that
// outlives the reset logs its release in the new state, and its id may match that of a new object.
void JavaBridge::Reset() { St() = State{}; }

// A reference to the live log: later calls extend it and a reset empties it.
const std::vector<JavaCall>& JavaRecorder::Calls() { return St().calls; }
const std::vector<std::string>& JavaRecorder::ReleasedClasses() { return St().releasedClasses; }
const std::vector<std::string>& JavaRecorder::ReleasedObjects() { return St().releasedObjects; }

void JavaRecorder::Answer(const std::string& className, const std::string& method, JavaValue result) {
    // Replaces an earlier answer or error for the same pair. The entry is not used up by a call
    // and stays until the reset.
    St().scripted[{className, method}] = {std::move(result), std::nullopt};
}

void JavaRecorder::Throw(const std::string& className, const std::string& method, std::string message) {
    St().scripted[{className, method}] = {std::nullopt, std::move(message)};
}

void JavaRecorder::Record(JavaCall call) { St().calls.push_back(std::move(call)); }

bool JavaRecorder::Scripted(const std::string& className, const std::string& method, JavaValue& out) {
    auto it = St().scripted.find({className, method});
    if (it == St().scripted.end()) return false;
    if (it->second.error) throw JavaException(*it->second.error);
    out = *it->second.result;
    return true;
}

void JavaRecorder::RecordRelease(const std::string& className, bool isClass) {
    (isClass ? St().releasedClasses : St().releasedObjects).push_back(className);
}

void JavaRecorder::Reset() { JavaBridge::Reset(); }

}  // namespace engine
