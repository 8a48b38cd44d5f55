#pragma once
#include <cstddef>

#include "engine/core/Object.h"

namespace engine {

/// A weak handle to an engine object. It reads as null once the object is destroyed,
/// which is the game's "destroyed object counts as absent" test.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : ptr_(p), id_(p ? p->GetInstanceID() : 0) {}  // NOLINT
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.raw()), id_(o.id()) {}  // NOLINT

    /// The object, or null once it is destroyed.
    T* get() const { return ptr_ && Object::IsAliveId(id_) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

    InstanceId id() const { return id_; }
    /// The pointer as stored, without the liveness check (for conversions only).
    T* raw() const { return ptr_; }

private:
    T* ptr_ = nullptr;
    InstanceId id_ = 0;
};

}  // namespace engine
