#pragma once
#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"

/// Gives instances back: a pooled one to its pool, any other destroyed.
class RsLoadManagerSystem {
public:
    static constexpr const char* MissingObjectError = "被销毁对象为空";

    /// Throws `GameException` ("被销毁对象为空") for a missing or destroyed object.
    static void Destroy(engine::SceneObject* obj);
    static void Destroy(engine::Transform* obj);
    /// Destroys exactly the object given, never asking the pools.
    template <class T>
    static void Destroy(T* obj) {
        DestroyObject(obj);
    }

private:
    static void DestroyObject(engine::Object* obj);
};
