#pragma once
#include <string>

#include "engine/core/SceneObject.h"

/// The scenes that stand behind the screens (the community, the expedition map).
namespace SceneRoot {

/// A new instance of the scene template `path`, kept across scene loads, at the origin
/// with unit scale and no rotation, and hidden; null when it cannot be loaded (the
/// loader logs why).
engine::SceneObject* Load(const std::string& path);

}  // namespace SceneRoot
