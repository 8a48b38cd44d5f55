#pragma once
#include <string>
#include <vector>

#include "engine/platform/Java.h"

/// The one way the platform services call Java: a static method of a class by name,
/// its arguments in the method's parameter order. The class handle is opened for this
/// call alone and released before the call returns or its Java exception is rethrown.
class AndroidBridge {
public:
    static void CallStatic(const std::string& className, const std::string& methodName,
                           std::vector<engine::JavaValue> args = {}) {
        CallStatic<void>(className, methodName, std::move(args));
    }

    template <class T>
    static T CallStatic(const std::string& className, const std::string& methodName,
                        std::vector<engine::JavaValue> args = {}) {
        engine::JavaClass javaClass(className);
        engine::JavaValue result;
        try {
            result = engine::JavaBridge::CallStatic(className, methodName, std::move(args),
                                                    engine::java_detail::KindOf<T>());
        } catch (...) {
            javaClass.Dispose();
            throw;
        }
        javaClass.Dispose();
        return engine::java_detail::FromJava<T>(std::move(result));
    }
};
