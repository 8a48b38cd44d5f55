#pragma once
#include <string>
#include <vector>

#include "engine/platform/JavaValue.h"

namespace engine {

/// The Java side behind the bridge: a device's runtime, or the in-process stand-in.
/// Calls come on the main thread; a Java failure is thrown as `JavaException`.
class IJavaBackend {
public:
    virtual ~IJavaBackend() = default;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<JavaValue>& args, JavaResult expect) = 0;
    virtual JavaValue Call(const JavaObjectHandle& target, const std::string& method,
                           const std::vector<JavaValue>& args, JavaResult expect) = 0;
    virtual JavaObjectHandle CurrentActivity() = 0;
    /// The caller dropped its reference.
    virtual void Release(const JavaObjectHandle& object) {}
};

}  // namespace engine
