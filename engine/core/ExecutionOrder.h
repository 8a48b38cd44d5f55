#pragma once
#include <typeindex>

namespace engine {

/// Per-class execution order of per-frame callbacks (default 0, lower runs first),
/// the project setting that puts e.g. the first driver before every other component.
class ExecutionOrder {
public:
    static void Set(std::type_index type, int order);
    static int Get(std::type_index type);
    template <class T>
    static void Set(int order) {
        Set(std::type_index(typeid(T)), order);
    }
};

}  // namespace engine
