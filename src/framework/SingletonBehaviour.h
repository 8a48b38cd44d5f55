#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace NuvoFramework::Singleton {

/// Base of the component singletons: the instance is a component already in the loaded
/// scenes, or one made on a new object "_Singleton(<TypeName>)"; either way its object
/// survives scene changes. A destroyed instance counts as absent and is made again.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = _instance.get()) return live;
        T* found = engine::FindFirstOfType<T>();
        if (!found) {
            engine::SceneObject* obj = engine::SceneObject::Create("_Singleton(" + engine::SimpleTypeName<T>() + ")");
            found = obj->AddComponent<T>();
        }
        _instance = found;
        engine::KeepAcrossScenes(found->gameObject());
        return found;
    }
    static bool HasInstance() { return _instance.get() != nullptr; }

    /// Destroys the instance's object and forgets it.
    virtual void DoDestroy() {
        if (T* live = _instance.get()) {
            engine::Destroy(live->gameObject());
            _instance = nullptr;
        }
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace NuvoFramework::Singleton

namespace ScriptBaseModel::Singleton {

/// The script-side component singleton; its made object is left out of scene dumps.
template <class T>
class SingletonBehaviour : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = _instance.get()) return live;
        T* found = engine::FindFirstOfType<T>();
        if (!found) {
            engine::SceneObject* obj = engine::SceneObject::Create("_Singleton(" + engine::SimpleTypeName<T>() + ")");
            obj->SetHideInHierarchy(true);
            found = obj->AddComponent<T>();
        }
        _instance = found;
        engine::KeepAcrossScenes(found->gameObject());
        return found;
    }
    virtual void DoDestroy() {
        if (T* live = _instance.get()) {
            engine::Destroy(live->gameObject());
            _instance = nullptr;
        }
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace ScriptBaseModel::Singleton
