#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

namespace NuvoFramework::Singleton {

namespace detail {

/// The component singleton both sides share: the instance is a component already in the
/// loaded scenes, or one made on a new object "_Singleton(<TypeName>)"; either way its
/// object survives scene changes. A destroyed instance counts as absent and is made again.
/// `HideMade` leaves a made object out of scene dumps.
template <class T, bool HideMade>
class ComponentSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* live = _instance.get()) return live;
        T* found = engine::FindFirstOfType<T>();
        if (!found) {
            engine::SceneObject* obj = engine::SceneObject::Create("_Singleton(" + engine::SimpleTypeName<T>() + ")");
            if constexpr (HideMade) obj->SetHideInHierarchy(true);
            found = obj->AddComponent<T>();
        }
        _instance = found;
        engine::KeepAcrossScenes(found->gameObject());
        return found;
    }

    /// Destroys the instance's object and forgets it.
    virtual void DoDestroy() {
        if (T* live = _instance.get()) {
            engine::Destroy(live->gameObject());
            _instance = nullptr;
        }
    }

protected:
    static T* Live() { return _instance.get(); }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace detail

/// Base of the component singletons.
template <class T>
class SingletonBehaviour : public detail::ComponentSingleton<T, false> {
public:
    static bool HasInstance() { return detail::ComponentSingleton<T, false>::Live() != nullptr; }
};

}  // namespace NuvoFramework::Singleton

namespace ScriptBaseModel::Singleton {

/// The script-side component singleton; its made object is left out of scene dumps.
template <class T>
class SingletonBehaviour : public NuvoFramework::Singleton::detail::ComponentSingleton<T, true> {};

}  // namespace ScriptBaseModel::Singleton
