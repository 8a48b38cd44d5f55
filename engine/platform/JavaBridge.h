#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/IJavaBackend.h"

namespace engine {

/// Answers every call with an empty value of the kind asked for (a fresh object of the
/// called class for an object) and remembers nothing: the bridge's default backend, and
/// the fallback of richer stand-ins for classes they do not know.
class EmptyJavaBackend : public IJavaBackend {
public:
    JavaValue CallStatic(const std::string& className, const std::string& method, const std::vector<JavaValue>& args,
                         JavaResult expect) override;
    JavaValue Call(const JavaObjectHandle& target, const std::string& method, const std::vector<JavaValue>& args,
                   JavaResult expect) override;
    JavaObjectHandle CurrentActivity() override;

private:
    JavaObjectHandle activity_;
};

/// The game's way into Java: every call is recorded (`JavaRecorder`), answered by a
/// scripted answer when a test set one, else by the backend (by default an
/// `EmptyJavaBackend`), whatever the platform setting, so the Android branches run on
/// Linux. Main thread only.
class JavaBridge {
public:
    static void SetBackend(std::shared_ptr<IJavaBackend> backend);
    static IJavaBackend& Backend();

    static JavaValue CallStatic(const std::string& className, const std::string& method, std::vector<JavaValue> args,
                                JavaResult expect);
    static JavaValue Call(const JavaObjectHandle& target, const std::string& method, std::vector<JavaValue> args,
                          JavaResult expect);
    static JavaObjectHandle CurrentActivity();
    static void ReleaseObject(const JavaObjectHandle& object);
    static void ReleaseClass(const std::string& className);

    /// A new handle for an object of `className` (for backends).
    static JavaObjectHandle NewObject(const std::string& className);

    static void Reset();
};

/// Test hooks of the bridge: the calls in order, the released references, and scripted
/// answers per (class, method); for instance calls the class is the object's class.
class JavaRecorder {
public:
    static const std::vector<JavaCall>& Calls();
    /// Class names of the released class handles and object references, in order.
    static const std::vector<std::string>& ReleasedClasses();
    static const std::vector<std::string>& ReleasedObjects();

    static void Answer(const std::string& className, const std::string& method, JavaValue result);
    static void Throw(const std::string& className, const std::string& method, std::string message);

    // Bridge side.
    static void Record(JavaCall call);
    /// True, with `out` set (or throwing), when a scripted answer exists.
    static bool Scripted(const std::string& className, const std::string& method, JavaValue& out);
    static void RecordRelease(const std::string& className, bool isClass);
    static void Reset();
};

}  // namespace engine
