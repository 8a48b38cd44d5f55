#pragma once
#include <string>
#include <vector>

namespace engine {

class Transform;

/// A loaded scene: its name, build index and root objects in order.
struct Scene {
    std::string name;
    int buildIndex = -1;
    int handle = 0;
    bool isLoaded = true;
    std::vector<Transform*> roots;
};

}  // namespace engine
