#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

/// Base of the receiver components that the maker's SDK sends its results to: one
/// persistent scene object named `T::ClassName` carries it, and `T::Methods()` is its
/// message table (method name, member taking the one text).
template <class T>
class EngineBridgeReceiver : public engine::Behaviour {
public:
    using Method = void (T::*)(const std::string&);
    using MethodTable = std::vector<std::pair<std::string, Method>>;

    static inline engine::Ref<engine::SceneObject> s_obj;

    static void CreateListener() {
        if (s_obj) return;
        engine::SceneObject* obj = engine::SceneObject::Create(T::ClassName);
        obj->AddComponent<T>();
        engine::KeepAcrossScenes(obj);
        s_obj = obj;
    }

    static void DestroyListener() {
        if (!s_obj) return;
        engine::Destroy(s_obj.get());
        s_obj = nullptr;
    }

    bool ReceiveMessage(const std::string& method, const std::string* arg) override {
        static const std::string none;
        for (const auto& [name, member] : T::Methods())
            if (name == method) {
                (static_cast<T*>(this)->*member)(arg ? *arg : none);
                return true;
            }
        return false;
    }
};
