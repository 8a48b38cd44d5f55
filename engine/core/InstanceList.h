#pragma once
#include <algorithm>
#include <vector>

namespace engine {

/// The live instances of one component class in creation order, for queries over all
/// of them (cameras, colliders). The list is never destroyed, so that components freed
/// during the process's exit still find it.
template <class T>
class InstanceList {
public:
    static std::vector<T*>& All() {
        static auto* list = new std::vector<T*>();  // NOLINT: immortal on purpose
        return *list;
    }
    static void Add(T* t) { All().push_back(t); }
    static void Remove(T* t) { std::erase(All(), t); }
};

}  // namespace engine
